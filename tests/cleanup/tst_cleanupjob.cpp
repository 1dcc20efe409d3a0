/*
 * Runs real cleanup jobs on temporary folders, and on one loop-mounted volume, and checks what
 * they report, what they leave on disk and what they write to the history. A test builds its tree,
 * sets the job up and starts it; the job then works on a worker and tells its progress and its end
 * through signals, which spies and a status list collect. Tests share the history, so it is
 * emptied before each of them. Tests that need fanotify or mounting skip themselves where the
 * rights are not granted.
 */
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/history/CleanupHistory.h"
#include "cleanup/job/CleanupJob.h"
#include "config/Translations.h"
#include "platform/FileTree.h"
#include "platform/Volume.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/FanotifyGate.h"
#include "tests/common/LoopVolume.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// A big matched folder: root/.Trashes with `folders` sub-folders of empty files.
void makeTrash(const QString &root, int folders, int filesPerFolder)
{
    // QVERIFY in a helper returns from the helper only, so after a failure here the calling test
    // still goes on. Opening for writing is enough to create each empty file.
    for (int d = 0; d < folders; ++d) {
        const QString folder = root + QString("/.Trashes/%1").arg(d);
        QVERIFY(QDir().mkpath(folder));
        for (int f = 0; f < filesPerFolder; ++f)
            QVERIFY(QFile(folder + QString("/%1").arg(f)).open(QIODevice::WriteOnly));
    }
}

// Runs the job to its end; the statuses it told, in order.
QStringList runToTheEnd(CleanupJob &job, bool expectCompleted = true)
{
    QStringList statuses;
    // With no receiver object given, the lambda runs in whichever thread emits the signal. It
    // writes to a local list by reference and stays connected as long as the job lives, so a job
    // must not be started again after this function returns.
    QObject::connect(&job, &CleanupJob::statusChanged,
                     [&statuses](const QString &status) { statuses.append(status); });
    QSignalSpy finished(&job, &CleanupJob::finished);
    job.start();
    // The checks sit in a lambda because a failing QVERIFY or QCOMPARE executes a plain return,
    // which a function returning a list cannot contain. The statuses gathered so far are returned
    // even then.
    [&] {
        QVERIFY(job.isRunning());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), expectCompleted);
        QVERIFY(!job.isRunning());
    }();
    return statuses;
}

} // namespace

class tst_CleanupJob : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> work;

    QString path(const QString &relative) const { return work->filePath(relative); }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init()
    {
        work = std::make_unique<QTemporaryDir>();
        QVERIFY(CleanupHistory().clear());
    }

    void finishedJobFillsEachTargetSeparately()
    {
        writeFile(path("stick/.Trashes/501/a.txt"), 10);
        writeFile(path("stick/.Trashes/501/b.txt"), 20);
        writeFile(path("stick/Docs/.DS_Store"), 5);
        writeFile(path("<b>bold</b>/Thumbs.db"), 7);
        writeFile(path("<b>bold</b>/keep.txt"), 3);

        // Matched folders count towards the freed space too, but not Docs, which stays. Measured
        // before the run, while the entries still exist.
        const qint64 stickSpace = allocatedSpace(
            {path("stick/.Trashes/501/a.txt"), path("stick/.Trashes/501/b.txt"),
             path("stick/.Trashes/501"), path("stick/.Trashes"), path("stick/Docs/.DS_Store")});
        const qint64 boldSpace = allocatedSpace({path("<b>bold</b>/Thumbs.db")});
        CleanupJob job(
            {CleanupTarget::folder(path("stick")), CleanupTarget::folder(path("<b>bold</b>"))});
        const QStringList statuses = runToTheEnd(job);
        QCOMPARE(statuses, QStringList({"Initializing cleanup",
                                        "Cleaning up " + path("stick") + "/    [Folder]",
                                        "Cleaning up " + path("<b>bold</b>") + "/    [Folder]"}));

        QCOMPARE(job.targets().size(), 2);
        const CleanupTarget &stick = job.targets()[0];
        QCOMPARE(stick.filesRemoved, 3);
        QCOMPARE(stick.foldersRemoved, 2);
        QCOMPARE(stick.spaceFreed, stickSpace);
        QVERIFY(!QFileInfo::exists(path("stick/.Trashes")));
        QVERIFY(QFileInfo::exists(path("stick/Docs")));
        const CleanupTarget &bold = job.targets()[1];
        QCOMPARE(bold.filesRemoved, 1);
        QCOMPARE(bold.spaceFreed, boldSpace);
        QVERIFY(QFileInfo::exists(path("<b>bold</b>/keep.txt")));
    }

    // The status names the target in the user's language, a folder as a folder.
    void statusInTheUsersLanguage()
    {
        writeFile(path("stick/.DS_Store"), 1);
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        CleanupJob job({CleanupTarget::folder(path("stick"))});
        QCOMPARE(runToTheEnd(job).constLast(),
                 "Bereinigung von " + path("stick") + "/    [Ordner]");
    }

    void emptyTargetListFinishes()
    {
        CleanupJob job({});
        QCOMPARE(runToTheEnd(job), QStringList{"Initializing cleanup"});
        QVERIFY(job.targets().isEmpty());
    }

    // What goes into the history: every cleanup but a preview, unless the job says otherwise;
    // and the rules the job was given, not the stored ones.
    void recordedAsAsked_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("removed");
        QTest::newRow("cleanup") << false << true << 1 << true;
        QTest::newRow("cleanup left out of the history") << false << false << 0 << true;
        // Asks to be recorded and still expects no record: a dry run wins over
        // setRecordedInHistory().
        QTest::newRow("preview") << true << true << 0 << false;
    }
    void recordedAsAsked()
    {
        QFETCH(bool, dryRun);
        QFETCH(bool, recorded);
        QFETCH(int, records);
        QFETCH(bool, removed);
        writeFile(path("f/notes.bak"), 4);
        writeFile(path("f/.DS_Store"), 4);
        CleanupJob job({CleanupTarget::folder(path("f"))});
        job.setDryRun(dryRun);
        job.setRecordedInHistory(recorded);
        job.setRules({"*.bak"});
        runToTheEnd(job);
        // The preview counts one file as well, the one it would have removed. The .DS_Store stays
        // in every row because the list given to setRules() replaces the rules instead of adding
        // to them.
        QCOMPARE(job.targets()[0].filesRemoved, 1);
        QCOMPARE(QFileInfo::exists(path("f/notes.bak")), !removed);
        QVERIFY(QFileInfo::exists(path("f/.DS_Store")));
        QCOMPARE(CleanupHistory().read().size(), records);
    }

    // A history that cannot be written (a file where its folder should be) is told once, and
    // every cleanup runs to its end all the same.
    void unwritableHistoryNeverStopsACleanup()
    {
        QVERIFY(QFile(path("state")).open(QIODevice::WriteOnly));
        const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
        // Nothing can be created below a plain file, so the write fails for root as well, which
        // permission bits alone would not ensure.
        qputenv("XDG_STATE_HOME", path("state").toLocal8Bit());
        QSignalSpy told(&HistoryWriteNotice::instance(), &HistoryWriteNotice::firstFailure);
        for (int i = 0; i < 2; ++i) {
            writeFile(path("f/._photo.jpg"), 4);
            CleanupJob job({CleanupTarget::folder(path("f"))});
            runToTheEnd(job);
            QCOMPARE(job.targets()[0].filesRemoved, 1);
        }
        // Restored ahead of the final check, so that a wrong count does not leave this path set
        // for later tests.
        qputenv("XDG_STATE_HOME", stateHome);
        // Told on the worker, before it ended.
        QCOMPARE(told.size(), 1);
    }

    // Stopped while it is surely under way: the worker ends at once, the rest stays in place,
    // and the history has the cleanup as stopped, with what it removed until then.
    void stopEndsTheWorkAndTheHistoryTellsIt()
    {
        const int folders = 4, filesPerFolder = 100;
        makeTrash(path("big"), folders, filesPerFolder);
        CleanupJob job({CleanupTarget::folder(path("big")), CleanupTarget::folder(path("big"))});
        FanotifyGate gate(path("big/.Trashes/2"));
        if (!gate.isSet())
            QSKIP("holding the worker at a folder needs fanotify (CAP_SYS_ADMIN)");
        QSignalSpy finished(&job, &CleanupJob::finished);
        job.start();
        // The order of the next three calls matters: the worker, a thread of this process, is held
        // as it opens folder 2, the stop is requested while it waits, and only then may it go on.
        // Released earlier, it could empty the folder before seeing the request.
        QVERIFY(gate.holdOpening(::getpid()));
        job.requestStop();
        gate.release();
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);

        const qsizetype left = filesBelow(path("big"));
        // Not one entry of the folder the worker was entering, nor anything after it.
        QVERIFY(filesBelow(path("big/.Trashes/2")) == filesPerFolder);
        // The lower bound is the untouched folder 2; the upper one proves that something was
        // removed before the stop. If folders 0 and 1 were emptied, 200 files are left and the
        // history must tell 400 - 200 = 200 removed.
        QVERIFY2(left >= filesPerFolder && left < folders * filesPerFolder,
                 qPrintable(QString::number(left)));
        const QList<CleanupRecord> history = CleanupHistory().read();
        QCOMPARE(history.size(), 1);
        const CleanupRecord &stopped = history.constFirst();
        QVERIFY(!stopped.completed);
        const CleanupTarget &first = stopped.targets.constFirst();
        QCOMPARE(first.filesRemoved, folders * filesPerFolder - left);
        // The list may leave entries out, so its count and the number left out must add up to the
        // total: 200 files and their 2 folders would give 202.
        QCOMPARE(first.removedEntries->count() + first.removedEntries->leftOut,
                 first.filesRemoved + first.foldersRemoved);
        QCOMPARE(stopped.targets.at(1).outcome, CleanupTarget::Outcome::Pending);
    }

    void driveTargetMeasuresFreeSpaceAfterwards()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("HOLIDAY"));
        const QString mountPoint = volume.mountPrivately();
        QVERIFY(!mountPoint.isEmpty());
        const qint64 size = 4 << 20;
        writeFile(mountPoint + "/.DS_Store", size);
        // Flushed so that the 4 MiB file already takes up its blocks when the job first reads the
        // free space; otherwise the gain checked below could come out too small.
        FileTree::Folder::open(QFile::encodeName(mountPoint)).flushVolume();

        CleanupJob job({CleanupTarget(mountPoint, "Generic 8.07 Flash Disk")});
        QCOMPARE(runToTheEnd(job).constLast(),
                 "Cleaning up " + mountPoint + "/ HOLIDAY [Generic 8.07 Flash Disk]");
        const CleanupTarget &drive = job.targets()[0];
        QVERIFY(drive.isDrive);
        QCOMPARE(drive.filesRemoved, 1);
        // A drive's freed space is the difference between two readings of the volume, not a sum
        // over the removed entries as for a folder.
        QCOMPARE(drive.spaceFreed, drive.freeSpaceAfter - drive.freeSpaceBefore);
        QCOMPARE(drive.freeSpaceAfter, *Volume::bytesAvailable(mountPoint));
        QVERIFY(drive.freeSpaceAfter >= drive.freeSpaceBefore + size);
    }
};

QTEST_GUILESS_MAIN(tst_CleanupJob)
#include "tst_cleanupjob.moc"
