#include "cleanup/RemovedEntries.h"
#include "cleanup/wndHistory.h"
#include "config/AppSettings.h"
#include "tests/common/TestEnvironment.h"

#include "ProgramWindows.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QTextEdit>
#include <QTreeView>
#include <QtTest>

namespace {

QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(which) : QString();
}

// Controls that show no text of their own saying what they hold: a screen reader needs a
// description besides their name. A view's header and scroll bars are parts of the view.
bool hasNoTextOfItsOwn(const QWidget *widget)
{
    return (qobject_cast<const QAbstractItemView *>(widget) &&
            !qobject_cast<const QHeaderView *>(widget)) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QProgressBar *>(widget);
}

QString describe(const QWidget *widget)
{
    return QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
}

// The text a screen reader reads in a cell of a table or a list.
QString cellText(QWidget *view, int row, int column)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
}

CleanupRecord recordOfOneRemoval()
{
    CleanupTarget target = CleanupTarget::recorded(
        QDir::toNativeSeparators(QStringLiteral("/media/stick/")).toUtf8(), "Generic", true);
    target.outcome = CleanupTarget::Outcome::Cleaned;
    target.filesRemoved = 1;
    target.spaceFreed = 1536;
    auto entries = std::make_shared<RemovedEntries>(QDir::separator().toLatin1());
    entries->append("._photo.jpg", RemovedKind::File, 1536);
    target.removedEntries = entries;
    const QDateTime started(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    return {started, started.addSecs(5), true, {target}};
}

} // namespace

// What a screen reader finds in the program's windows, through Qt's accessibility interfaces.
class tst_Accessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        AppSettings().setFirstRun(false);
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : programWindowNames())
            QTest::newRow(qPrintable(window)) << window;
    }

    // Every control the keyboard reaches has a name, and every control without text of its own
    // (a list, a progress bar, the report's view) also says what it holds.
    void everyControlIsNamed()
    {
        QFETCH(QString, window);
        const std::unique_ptr<QWidget> widget = makeWindow(window);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

        QStringList unnamed;
        QStringList undescribed;
        for (QWidget *control : widget->findChildren<QWidget *>()) {
            const bool textless = hasNoTextOfItsOwn(control);
            if (control->focusPolicy() == Qt::NoFocus && !textless)
                continue;
            if (accessibleText(control, QAccessible::Name).isEmpty())
                unnamed.append(describe(control));
            if (textless && accessibleText(control, QAccessible::Description).isEmpty())
                undescribed.append(describe(control));
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable("No name: " + unnamed.join(", ")));
        QVERIFY2(undescribed.isEmpty(), qPrintable("No description: " + undescribed.join(", ")));
    }

    // The command links' second line is read too.
    void commandLinksAreDescribed()
    {
        const std::unique_ptr<QWidget> window = makeWindow("wndBrisklo");
        auto *command = window->findChild<QWidget *>("CleanupAllDrives");
        QCOMPARE(accessibleText(command, QAccessible::Description),
                 "Remove unnecessary objects from all USB drives");
    }

    // The history reads as text: each cleanup in its list, each entry in the cells of its
    // table.
    void historyReadsAsText()
    {
        const QTemporaryDir folder;
        const CleanupHistory history(folder.filePath("history.jsonl"));
        QVERIFY(history.append(recordOfOneRemoval()));
        wndHistory window(nullptr, history);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto *cleanups = window.findChild<QListWidget *>("recordList");
        QCOMPARE(cellText(cleanups, 0, 0), cleanups->item(0)->text());
        QVERIFY2(cellText(cleanups, 0, 0).contains("1 files"),
                 qPrintable(cellText(cleanups, 0, 0)));
        auto *entries = window.findChild<QTreeView *>("entries");
        const QStringList row = {cellText(entries, 0, 0), cellText(entries, 0, 1),
                                 cellText(entries, 0, 2)};
        QVERIFY2(row.join(' ').contains("._photo.jpg") && row.join(' ').contains("1.50 Kb"),
                 qPrintable(row.join(" | ")));
    }
};

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
