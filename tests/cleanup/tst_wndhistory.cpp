#include "cleanup/RemovedEntries.h"
#include "cleanup/wndHistory.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QAccessible>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

namespace {

CleanupRecord record(int minute, qint64 files, bool completed = true)
{
    CleanupTarget target = CleanupTarget::recorded(
        QDir::toNativeSeparators(QStringLiteral("/media/stick/")).toUtf8(), "Generic", true);
    target.volumeLabel = "STICK";
    target.outcome = CleanupTarget::Outcome::Cleaned;
    target.filesRemoved = files;
    auto entries = std::make_shared<RemovedEntries>(QDir::separator().toLatin1());
    for (qint64 i = 0; i < files; ++i)
        entries->append("._" + QByteArray::number(i), RemovedKind::File, 1);
    target.removedEntries = entries;
    const QDateTime started(QDate(2026, 3, 1), QTime(10, minute), Qt::UTC);
    return {started, started.addSecs(5), completed, {target}};
}

// The text a screen reader reads in a cell of a list or a table.
QString cellText(QWidget *view, int row, int column)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

} // namespace

// The history window over the history file of the user's state folder.
class tst_wndHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { QVERIFY(CleanupHistory().clear()); }

    void listsNewestFirstWithItsDetails()
    {
        for (int minute = 1; minute <= 3; ++minute)
            QVERIFY(CleanupHistory().append(record(minute, minute, minute != 2)));
        wndHistory window;
        const auto *list = window.findChild<QListWidget *>("recordList");
        QCOMPARE(list->count(), 3);
        QVERIFY(list->item(0)->text().contains("3 files"));
        QVERIFY(list->item(1)->text().contains("stopped before its end"));
        QVERIFY(list->item(2)->text().contains("1 files"));
        QVERIFY(list->item(0)->text().contains("STICK [Generic]"));
        const auto *entries = window.findChild<QTreeView *>("entries");
        QCOMPARE(entries->model()->rowCount(), 3);
        window.findChild<QListWidget *>("recordList")->setCurrentRow(2);
        QCOMPARE(entries->model()->rowCount(), 1);
    }

    // A screen reader reads each cleanup in the list, and each entry in the cells of the table.
    void readsAsText()
    {
        QVERIFY(CleanupHistory().append(record(1, 1)));
        wndHistory window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *cleanups = window.findChild<QListWidget *>("recordList");
        QCOMPARE(cellText(cleanups, 0, 0), cleanups->item(0)->text());
        auto *entries = window.findChild<QTreeView *>("entries");
        const QAbstractItemModel *model = entries->model();
        QCOMPARE(cellText(entries, 0, 0), "._0");
        for (int column = 1; column < model->columnCount(); ++column)
            QCOMPARE(cellText(entries, 0, column), model->index(0, column).data().toString());
    }

    void clearHistoryAsksThenEmptiesIt()
    {
        QVERIFY(CleanupHistory().append(record(1, 1)));
        wndHistory window;
        auto *clear = window.findChild<QPushButton *>("clearButton");
        whenModalOpens<QMessageBox>(
            [](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
        clear->click();
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 1);
        whenModalOpens<QMessageBox>(
            [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        clear->click();
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 0);
        QVERIFY(!clear->isEnabled());
        QVERIFY(!QFile::exists(CleanupHistory::defaultFilePath()));
    }

    void damagedFileOpensEmpty()
    {
        QDir().mkpath(QFileInfo(CleanupHistory::defaultFilePath()).path());
        QFile file(CleanupHistory::defaultFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\":\"brisklo-history\",\"targ");
        file.close();
        wndHistory window;
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 0);
        QCOMPARE(window.findChild<QTreeView *>("entries")->model(), nullptr);
    }
};

QTEST_MAIN(tst_wndHistory)
#include "tst_wndhistory.moc"
