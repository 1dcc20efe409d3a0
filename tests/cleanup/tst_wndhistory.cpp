/*
 * Tests the history window and the text of its rows against the history file on disk. The tests of
 * the window put records into that file, open a wndHistory and read its child widgets, which are
 * looked up by object name, so renaming a widget breaks them. Each CleanupHistory() is a
 * short-lived object; what the calls and the window have in common is the file. A window that is
 * already open therefore learns of a change some time later, and the tests wait for it with
 * QTRY_COMPARE. Two further tests call HistoryListText directly and need no window.
 */
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/text/FormatSize.h"
#include "cleanup/ui/wndHistory.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QAccessible>
#include <QFile>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QtTest>

namespace {

// Builds a record with one target and as many listed entries as its count of removed files, so a
// test can recognise a record by the number of rows in the table. The minute keeps the start times
// apart and must lie within 0 to 59. The doubled and trailing spaces in the device name are
// deliberate: the rows are expected to show "Generic 8.07 Disk".
CleanupRecord record(int minute, qint64 files, bool completed = true)
{
    CleanupTarget target =
        CleanupTarget::recorded(QDir::toNativeSeparators(QStringLiteral("/media/stick/")).toUtf8(),
                                "Generic  8.07 Disk ", true);
    target.volumeLabel = "STICK";
    target.outcome = CleanupTarget::Outcome::Cleaned;
    target.filesRemoved = files;
    auto entries = std::make_shared<RemovedEntries>(QDir::separator().toLatin1());
    for (qint64 i = 0; i < files; ++i)
        entries->append("._" + QByteArray::number(i), RemovedKind::File, 1);
    target.removedEntries = entries;
    // The time is fixed in UTC, so the record is the same on every machine; only its display
    // depends on the local zone.
    const QDateTime started(QDate(2026, 3, 1), QTime(10, minute), Qt::UTC);
    return {started, started.addSecs(5), completed, {target}};
}

// The text a screen reader reads in a cell of a list or a table.
QString cellText(QWidget *view, int row, int column)
{
    // Each step may yield null, and the result is then an empty string, so a view without
    // accessible cells fails the comparison instead of crashing the test.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

// What a tool tip shows of its text: markup when the text looks like markup.
QString shownToolTip(const QString &tip)
{
    // Qt's tool tips make the same guess about their text, so this gives what the user would see,
    // with tags and entities already resolved.
    return Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
}

} // namespace

// The history window over the history file of the user's state folder.
class tst_wndHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    // Qt Test calls this once before the first init(), so the environment stands before the
    // history is touched, and the member keeps it for all the tests.
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    // Runs before each test and each data row, so the counts in a test start from an empty
    // history.
    void init() { QVERIFY(CleanupHistory().clear()); }

    void listsNewestFirstWithItsDetails()
    {
        // The minute serves as the number of files too, and only the second record is a stopped
        // one. The records are written oldest first, so row 0 must show the one with 3 files.
        for (int minute = 1; minute <= 3; ++minute)
            QVERIFY(CleanupHistory().append(record(minute, minute, minute != 2)));
        wndHistory window;
        const auto *list = window.findChild<QListWidget *>("recordList");
        QCOMPARE(list->count(), 3);
        QVERIFY(list->item(0)->text().contains("3 files"));
        QVERIFY(list->item(1)->text().contains("Stopped after removing 2 files"));
        QVERIFY(list->item(2)->text().contains("1 files"));
        QVERIFY(list->item(0)->text().contains("STICK [Generic 8.07 Disk]"));
        // A line too long for the list gives way; its tool tip holds it whole.
        QCOMPARE(QTextDocumentFragment::fromHtml(list->item(0)->toolTip()).toPlainText(),
                 list->item(0)->text());
        const auto *entries = window.findChild<QTreeView *>("entries");
        QCOMPARE(entries->model()->rowCount(), 3);
        // The newest record is chosen on opening, hence 3 entries above. Choosing the last row
        // must swap in the oldest record's single entry.
        window.findChild<QListWidget *>("recordList")->setCurrentRow(2);
        QCOMPARE(entries->model()->rowCount(), 1);
    }

    // A cleanup that ends while the window is open (a drive cleaned on arrival) joins the
    // list, and the cleanup the user chose stays chosen; a history cleared elsewhere empties it.
    void followsTheHistoryWhileOpen()
    {
        QVERIFY(CleanupHistory().append(record(1, 1)));
        wndHistory window;
        const auto *list = window.findChild<QListWidget *>("recordList");
        const auto *entries = window.findChild<QTreeView *>("entries");
        QCOMPARE(list->count(), 1);
        // Written through another object, without telling the window, which has to notice the
        // changed file by itself.
        QVERIFY(CleanupHistory().append(record(2, 2)));
        QTRY_COMPARE(list->count(), 2);
        // The newer record goes in above, so the chosen one moves from row 0 to row 1. The table
        // still has 1 entry, where following the row number would have shown the new record's 2.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(entries->model()->rowCount(), 1);
        QVERIFY(CleanupHistory().clear());
        QTRY_COMPARE(list->count(), 0);
        QCOMPARE(entries->model(), nullptr);
        // With nothing left to stay chosen, the first record to arrive must be selected by itself
        // and fill the table.
        QVERIFY(CleanupHistory().append(record(3, 3)));
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(entries->model()->rowCount(), 3);
    }

    // Going from cleanup to cleanup keeps no more than the shown cleanup's list.
    void choosingCleanupsKeepsNothingBehind()
    {
        for (int minute = 1; minute <= 2; ++minute)
            QVERIFY(CleanupHistory().append(record(minute, minute)));
        wndHistory window;
        auto *list = window.findChild<QListWidget *>("recordList");
        const auto *entries = window.findChild<QTreeView *>("entries");
        for (int choice = 0; choice < 100; ++choice)
            list->setCurrentRow(choice % 2);
        // Giving a view a new model also creates a selection model, and Qt does not delete the old
        // one on that call. Without care a hundred choices would leave a pile of them under the
        // view; just one may remain, and it must belong to the model now shown.
        QCOMPARE(entries->findChildren<QItemSelectionModel *>().size(), 1);
        QCOMPARE(entries->selectionModel()->model(), entries->model());
    }

    // Each row says how its cleanup came to run (not at all for one of an earlier history),
    // what it removed, whether it was stopped, and what it could not do.
    void rowTellsHowItRanAndWhatFailed_data()
    {
        QTest::addColumn<CleanupRecord::Trigger>("trigger");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("failures");
        QTest::addColumn<CleanupTarget::Outcome>("outcome");
        QTest::addColumn<QString>("told");
        const QString removed = "Removed 2 files and 0 folders, 0 bytes";
        QTest::newRow("started by the user")
            << CleanupRecord::Trigger::User << true << 0 << CleanupTarget::Outcome::Cleaned
            << "Started by you   " + removed;
        QTest::newRow("automatic, one not removed")
            << CleanupRecord::Trigger::Automatic << true << 1 << CleanupTarget::Outcome::Cleaned
            << "Automatic, with report   " + removed + "   1 not removed";
        QTest::newRow("silent, stopped")
            << CleanupRecord::Trigger::Silent << false << 0 << CleanupTarget::Outcome::Cleaned
            << "Automatic, silent   Stopped after removing 2 files and 0 folders, 0 bytes";
        // With no recorded trigger the text starts straight at what was removed, with no empty
        // part or extra gap in front.
        QTest::newRow("earlier history, three not removed")
            << CleanupRecord::Trigger::Unrecorded << true << 3 << CleanupTarget::Outcome::Cleaned
            << removed + "   3 not removed";
        QTest::newRow("target not opened")
            << CleanupRecord::Trigger::User << true << 0 << CleanupTarget::Outcome::CouldNotOpen
            << "Started by you   " + removed + "   1 not cleaned";
    }
    void rowTellsHowItRanAndWhatFailed()
    {
        QFETCH(CleanupRecord::Trigger, trigger);
        QFETCH(bool, completed);
        QFETCH(int, failures);
        QFETCH(CleanupTarget::Outcome, outcome);
        QFETCH(QString, told);
        CleanupRecord written = record(1, 2, completed);
        written.trigger = trigger;
        CleanupTarget &target = written.targets.first();
        target.outcome = outcome;
        // Each failure adds one to "not removed" in the row. A target that could not be opened is
        // counted apart, as "not cleaned", without any failure in this list.
        for (int i = 0; i < failures; ++i)
            target.failures.append({target.walkPrefix() + "locked", "Permission denied", false});
        // Formatted in local time just as the row is expected to be, so the comparison holds in
        // any time zone and locale.
        const QString started =
            QLocale().toString(written.started.toLocalTime(), QLocale::ShortFormat);
        QCOMPARE(HistoryListText(written), started + "   " + told + "   " +
                                               QDir::toNativeSeparators("/media/stick/") +
                                               " STICK [Generic 8.07 Disk]");
    }

    // Figures as large as a record may hold add up to the largest, never to a negative.
    void hugeFiguresNeverWrap()
    {
        CleanupRecord huge = record(1, 0);
        // Two targets are needed for a sum to overflow: the largest qint64 added to itself would
        // wrap to -2. The total has to stop at the largest value instead.
        huge.targets.append(huge.targets.first());
        for (CleanupTarget &target : huge.targets) {
            target.filesRemoved = std::numeric_limits<qint64>::max();
            target.foldersRemoved = std::numeric_limits<qint64>::max();
            target.spaceFreed = std::numeric_limits<qint64>::max();
        }
        const QString text = HistoryListText(huge);
        QVERIFY2(text.contains(RoundedSize(std::numeric_limits<qint64>::max())), qPrintable(text));
        QVERIFY2(text.contains(QLocale().toString(std::numeric_limits<qint64>::max()) + " files"),
                 qPrintable(text));
        QVERIFY2(!text.contains(" -"), qPrintable(text));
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

    // Names and the system's reasons in the entries' tool tips are shown as they are, never
    // read as markup.
    void toolTipsShowEntriesAsTyped()
    {
        CleanupRecord marked = record(1, 0);
        CleanupTarget &target = marked.targets.first();
        const QByteArray prefix = target.walkPrefix();
        // The name and the reason both hold tags, so each column that shows one of them is put to
        // the test.
        target.failures = {{prefix + "<b>locked</b>", "<i>Permission</i> denied", false}};
        auto entries = std::make_shared<RemovedEntries>(QDir::separator().toLatin1());
        entries->append(QByteArray("._<img src=x>&amp;"), RemovedKind::File, 1);
        target.removedEntries = entries;
        QVERIFY(CleanupHistory().append(marked));
        wndHistory window;
        const QAbstractItemModel *model = window.findChild<QTreeView *>("entries")->model();
        QCOMPARE(model->rowCount(), 2);
        // The failure comes first, in row 0, and the removed entry after it. The cell itself keeps
        // the text as it was typed.
        QCOMPARE(model->index(1, 0).data().toString(), "._<img src=x>&amp;");
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                // A tip passed on raw would lose its tags here and turn "&amp;" into "&", so it
                // would no longer equal the cell.
                QCOMPARE(shownToolTip(cell.data(Qt::ToolTipRole).toString()),
                         cell.data().toString());
            }
        }
    }

    void clearHistoryAsksThenEmptiesIt()
    {
        QVERIFY(CleanupHistory().append(record(1, 1)));
        wndHistory window;
        auto *clear = window.findChild<QPushButton *>("clearButton");
        // The answer must be arranged before the click, because click() does not return until the
        // message box has been closed.
        whenModalOpens<QMessageBox>(
            [](QMessageBox *box) { box->button(QMessageBox::No)->click(); });
        clear->click();
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 1);
        whenModalOpens<QMessageBox>(
            [](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        clear->click();
        // Read without waiting: after a Yes the window empties its list before click() returns,
        // unlike a change made elsewhere.
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 0);
        QVERIFY(!clear->isEnabled());
        // Clearing removes the file itself instead of leaving an empty one behind.
        QVERIFY(!QFile::exists(CleanupHistory::defaultFilePath()));
    }

    void damagedFileOpensEmpty()
    {
        // The file is written by hand here, so its folder has to be made first in case nothing has
        // created it yet.
        QDir().mkpath(QFileInfo(CleanupHistory::defaultFilePath()).path());
        QFile file(CleanupHistory::defaultFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The JSON breaks off in the middle of a key, as after a write cut short. The window must
        // open with an empty list and a table without a model.
        file.write("{\"format\":\"brisklo-history\",\"targ");
        file.close();
        wndHistory window;
        QCOMPARE(window.findChild<QListWidget *>("recordList")->count(), 0);
        QCOMPARE(window.findChild<QTreeView *>("entries")->model(), nullptr);
    }
};

// Widgets need a full QApplication, which this macro sets up.
QTEST_MAIN(tst_wndHistory)
#include "tst_wndhistory.moc"
