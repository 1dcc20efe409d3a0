#include "cleanup/history/CleanupHistory.h"
#include "config/AppSettings.h"
#include "shell/AutoCleanup.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QtTest>

namespace {

// What an automatic cleanup told: the silent cleanups that ended, the shown cleanups asked for.
struct Told
{
    explicit Told(AutoCleanup &autoCleanup)
    {
        QObject::connect(&autoCleanup, &AutoCleanup::silentCleanupEnded,
                         [this](const QList<CleanupTarget> &targets, bool completed) {
                             ended.append(targets);
                             allCompleted = allCompleted && completed;
                         });
        QObject::connect(&autoCleanup, &AutoCleanup::visibleCleanupWanted,
                         [this](const CleanupTarget &target) { shownAsked.append(target); });
    }
    QList<CleanupTarget> ended;
    bool allCompleted = true;
    QList<CleanupTarget> shownAsked;
};

// Commands that a silent cleanup puts off, in the order they ran.
class Commands : public QObject
{
    Q_OBJECT

public:
    QStringList ran;

public slots:
    void cleanupDrive() { ran << "cleanupDrive"; }
    void customCleanup() { ran << "customCleanup"; }
};

} // namespace

// The rules of the automatic cleanup, on folders that stand in for drives: which drives are
// new, how each is cleaned, and what waits behind a silent cleanup.
class tst_AutoCleanup : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> work;
    QList<DriveInfo> connected;

    AutoCleanup::DriveList driveList()
    {
        return [this] {
            return connected;
        };
    }

    // A "drive" holding one file that the rules select and one they keep.
    DriveInfo plugIn(const QString &name)
    {
        const QString root = work->filePath(name);
        writeFile(root + "/.DS_Store", 4);
        writeFile(root + "/Docs/report.txt", 4);
        DriveInfo drive;
        drive.drive = root;
        drive.nativeRootPath = QFile::encodeName(root + '/');
        connected.append(drive);
        return drive;
    }

    void unplug(const QString &name)
    {
        connected.removeIf([&](const DriveInfo &drive) { return drive.drive.endsWith(name); });
    }

    bool cleaned(const QString &name) const
    {
        return !QFile::exists(work->filePath(name + "/.DS_Store"));
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void init()
    {
        env->clearSettings();
        QVERIFY(CleanupHistory().clear());
        work = std::make_unique<QTemporaryDir>();
        connected.clear();
    }

    void newDrivesAreCleanedSilentlyAndAgainWhenBack()
    {
        plugIn("present");
        AutoCleanup autoCleanup(driveList());
        const Told told(autoCleanup);
        autoCleanup.recordConnectedDrives();
        autoCleanup.compareDrives();
        QVERIFY2(!autoCleanup.silentCleanupRunning(), "drives present at start stay");

        plugIn("arrived");
        autoCleanup.compareDrives();
        QVERIFY(autoCleanup.silentCleanupRunning());
        QTRY_COMPARE_WITH_TIMEOUT(told.ended.size(), 1, 60000);
        QVERIFY(cleaned("arrived"));
        QVERIFY(!cleaned("present"));
        QCOMPARE(told.ended.constFirst().filesRemoved, 1);

        // Gone and back, the drive counts as new.
        unplug("present");
        autoCleanup.compareDrives();
        plugIn("present");
        autoCleanup.compareDrives();
        QTRY_COMPARE_WITH_TIMEOUT(told.ended.size(), 2, 60000);
        QVERIFY(cleaned("present"));
        QVERIFY(told.allCompleted);
        QVERIFY(told.shownAsked.isEmpty());
        // Each silent cleanup is in the history, as one.
        const QList<CleanupRecord> history = CleanupHistory().read();
        QCOMPARE(history.size(), 2);
        for (const CleanupRecord &record : history)
            QCOMPARE(record.trigger, CleanupRecord::Trigger::Silent);
    }

    void whatTheOptionsSay_data()
    {
        QTest::addColumn<bool>("autoCleanup");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("cleanedSilently");
        QTest::addColumn<bool>("shownCleanupAsked");
        QTest::newRow("off: only recorded") << false << true << false << false;
        QTest::newRow("silent") << true << true << true << false;
        QTest::newRow("visible: the window's cleanup") << true << false << false << true;
    }
    void whatTheOptionsSay()
    {
        QFETCH(bool, autoCleanup);
        QFETCH(bool, silent);
        QFETCH(bool, cleanedSilently);
        QFETCH(bool, shownCleanupAsked);
        AppSettings().setAutoCleanup(autoCleanup);
        AppSettings().setSilentAutoCleanup(silent);
        AutoCleanup arrivals(driveList());
        const Told told(arrivals);
        arrivals.recordConnectedDrives();
        plugIn("stick");
        arrivals.compareDrives();
        QCOMPARE(arrivals.silentCleanupRunning(), cleanedSilently);
        QCOMPARE(told.shownAsked.size(), shownCleanupAsked ? 1 : 0);
        if (shownCleanupAsked)
            QCOMPARE(told.shownAsked.constFirst().nativePath,
                     QFile::encodeName(work->filePath("stick") + '/'));
        // Seen once: a second comparison asks for nothing more.
        arrivals.compareDrives();
        QCOMPARE(told.shownAsked.size(), shownCleanupAsked ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(told.ended.size(), cleanedSilently ? 1 : 0, 60000);
        QCOMPARE(cleaned("stick"), cleanedSilently);
    }

    // Commands asked for during a silent cleanup wait and run after it, in the order asked,
    // once each; a drive that arrives meanwhile is found by the comparison after them.
    void othersWaitForASilentCleanup()
    {
        AutoCleanup autoCleanup(driveList());
        const Told told(autoCleanup);
        autoCleanup.recordConnectedDrives();
        plugIn("first");
        autoCleanup.compareDrives();
        QVERIFY(autoCleanup.silentCleanupRunning());

        Commands commands;
        // The job's end is told through the event loop, so it is surely still running here.
        QVERIFY(autoCleanup.postpones(&commands, "customCleanup"));
        plugIn("second");
        autoCleanup.compareDrives();
        QVERIFY(autoCleanup.postpones(&commands, "cleanupDrive"));
        QVERIFY(autoCleanup.postpones(&commands, "customCleanup"));
        QVERIFY(!cleaned("second"));

        QTRY_COMPARE_WITH_TIMEOUT(told.ended.size(), 2, 60000);
        QCOMPARE(commands.ran, QStringList({"customCleanup", "cleanupDrive"}));
        // The second drive was cleaned after the first, by the comparison that waited.
        QCOMPARE(told.ended.at(0).nativePath, QFile::encodeName(work->filePath("first") + '/'));
        QCOMPARE(told.ended.at(1).nativePath, QFile::encodeName(work->filePath("second") + '/'));
        QVERIFY(cleaned("second"));
        QVERIFY(!autoCleanup.postpones(&commands, "cleanupDrive"));
    }

    void noCleanupStartsAfterShutdown()
    {
        AutoCleanup autoCleanup(driveList());
        autoCleanup.recordConnectedDrives();
        autoCleanup.stopStartingCleanups();
        plugIn("late");
        autoCleanup.compareDrives();
        QVERIFY(!autoCleanup.silentCleanupRunning());
        QVERIFY(!cleaned("late"));
    }
};

QTEST_GUILESS_MAIN(tst_AutoCleanup)
#include "tst_autocleanup.moc"
