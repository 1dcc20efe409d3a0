/*
 * Fills the cleanup windows with invented results, so that they can be drawn without cleaning a
 * drive. holidayStick() gives a finished cleanup and holidayDrive() a drive before one; the
 * functions below adjust these and pass them to the real dialogs. Objects a dialog still needs
 * after its function returns become its QObject children and go when it goes.
 */
#include "tools/render/CleanupRenders.h"

#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/history/CleanupHistory.h"
#include "cleanup/job/CleanupJob.h"
#include "cleanup/job/myCleanupThread.h"
#include "cleanup/report/CleanupReport.h"
#include "cleanup/ui/wndDetails.h"
#include "cleanup/ui/wndHistory.h"
#include "cleanup/ui/wndPreview.h"
#include "cleanup/ui/wndProgress.h"
#include "cleanup/ui/wndResults.h"
#include "drives/DriveKind.h"

#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// A stick that held Mac and Windows housekeeping files, one of them refused.
CleanupTarget holidayStick()
{
    CleanupTarget stick = CleanupTarget::recorded(
        "/media/ann/HOLIDAY/", QStringLiteral("SanDisk 1.00 Cruzer Blade"), true);
    stick.volumeLabel = QStringLiteral("HOLIDAY");
    stick.outcome = CleanupTarget::Outcome::Cleaned;
    stick.freeSpaceBefore = 3'874'512'896;
    stick.freeSpaceAfter = 3'874'582'528;
    auto entries = std::make_shared<RemovedEntries>('/');
    const std::pair<const char *, qint64> files[] = {
        {".Trashes/501/IMG_0042.JPG", 41'216},
        {".Trashes/501/._IMG_0042.JPG", 4'096},
        {"Photos/._IMG_0001.JPG", 4'096},
        {"Photos/._IMG_0002.JPG", 4'096},
        {"Photos/.DS_Store", 6'148},
        {"Photos/Thumbs.db", 9'728},
        {".DS_Store", 6'148},
    };
    // Appends in the order of a real removal, contents before their folder: after the last file in
    // .Trashes/501 comes that folder, then .Trashes. The sizes add 75,528 bytes to spaceFreed.
    for (const auto &[path, size] : files) {
        entries->append(QByteArray(path), RemovedKind::File, size);
        if (QByteArray(path) == ".Trashes/501/._IMG_0042.JPG") {
            entries->append(QByteArray(".Trashes/501"), RemovedKind::Folder, 0);
            entries->append(QByteArray(".Trashes"), RemovedKind::Folder, 0);
        }
        stick.spaceFreed += size;
    }
    // Set by hand, so these must follow the list above: seven files and the two folders appended
    // in the loop.
    stick.filesRemoved = 7;
    stick.foldersRemoved = 2;
    stick.removedEntries = entries;
    // The refused file is not among the entries and not in the counts, since it was never removed.
    stick.failures = {{"/media/ann/HOLIDAY/Shared/.DS_Store", QStringLiteral("Permission denied")}};
    return stick;
}

// A temporary folder that lasts as long as its parent.
class KeptFolder : public QObject
{
public:
    // QTemporaryDir deletes its directory when destroyed but cannot have a QObject parent itself,
    // hence the wrapper.
    QTemporaryDir folder;
};

// A USB drive as the drive list finds it.
CleanupTarget holidayDrive()
{
    // The double space and the trailing blanks are padding as a device reports it, kept so that
    // the window receives the raw text.
    CleanupTarget drive(QStringLiteral("/media/ann/HOLIDAY"),
                        QStringLiteral("Generic  8.07 Flash Disk       "));
    drive.isDrive = true;
    drive.driveKind = DriveKinds::name(DriveKind::MemoryStick);
    drive.volumeLabel = QStringLiteral("HOLIDAY");
    return drive;
}

} // namespace

// The 50 ticks stand for five seconds, so one call of OnProgressUpdate() counts as 100 ms.
std::unique_ptr<QWidget> progressMidCleanup(QWidget *parent)
{
    // A job that never starts: the dialog shows it as the worker has just told its status.
    auto *job = new CleanupJob({holidayDrive()});
    // The dialog gets the job by reference, so the job has to live as long. As a child it is
    // deleted by the QObject destructor, after wndProgress's own destructor has run.
    auto dialog = std::make_unique<wndProgress>(*job, parent);
    job->setParent(dialog.get());
    dialog->showStatus(myCleanupThread::statusText(holidayDrive()));
    // Five seconds of creeping.
    for (int tick = 0; tick < 50; ++tick)
        dialog->OnProgressUpdate();
    return dialog;
}

std::unique_ptr<QWidget> resultsOfDriveAndFolder(QWidget *parent)
{
    // Paths that are no mount points: the figures are set here, not measured.
    CleanupTarget drive = holidayDrive();
    // The two readings differ by 6,692,864 bytes, exactly the spaceFreed below; change one and the
    // others must follow.
    drive.freeSpaceBefore = 3'874'512'896;
    drive.freeSpaceAfter = 3'881'205'760;
    drive.spaceFreed = 6'692'864;
    drive.filesRemoved = 412;
    drive.foldersRemoved = 9;
    CleanupTarget folder = CleanupTarget::folder(QStringLiteral("/home/ann/Photos"));
    folder.spaceFreed = 1'536;
    folder.filesRemoved = 3;
    folder.failures = {{"/home/ann/Photos/Shared/.DS_Store", QStringLiteral("Permission denied")}};

    auto dialog = std::make_unique<wndResults>(parent);
    // Has to come before the HTML, which is built from the dialog's own targets.
    dialog->targets = {drive, folder};
    // What ShowReport() puts in, without its modal loop.
    dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))
        ->setHtml(CleanupReportHtml(dialog->targets));
    return dialog;
}

std::unique_ptr<QWidget> detailsOfADrive(QWidget *parent)
{
    return std::make_unique<wndDetails>(QList<CleanupTarget>{holidayStick()}, parent);
}

std::unique_ptr<QWidget> previewOfADrive(QWidget *parent)
{
    // Shares its sample with the details window, so a change to holidayStick() shows in both, and
    // in two records of the history.
    return std::make_unique<wndPreview>(QList<CleanupTarget>{holidayStick()}, parent);
}

std::unique_ptr<QWidget> historyOfThreeCleanups(QWidget *parent)
{
    // The window follows its file: the file's folder goes with the window.
    auto *kept = new KeptFolder;
    const CleanupHistory history(kept->folder.filePath(QStringLiteral("history.jsonl")));
    // A fixed date keeps the picture the same from run to run; the records follow one day apart,
    // on 14, 15 and 16 December.
    const QDateTime morning(QDate(2026, 12, 14), QTime(9, 12), Qt::LocalTime);
    CleanupTarget photos = CleanupTarget::recorded("/home/ann/Photos/", QString(), false);
    photos.outcome = CleanupTarget::Outcome::Cleaned;
    photos.filesRemoved = 3;
    photos.spaceFreed = 1'536;
    CleanupTarget stopped = holidayStick();
    // Leaves the refused file to the third record alone.
    stopped.failures.clear();
    history.append({morning, morning.addSecs(2), true, {photos}, CleanupRecord::Trigger::User});
    history.append({morning.addDays(1),
                    morning.addDays(1).addSecs(9),
                    false,
                    {stopped},
                    CleanupRecord::Trigger::Automatic});
    history.append({morning.addDays(2),
                    morning.addDays(2).addSecs(4),
                    true,
                    {holidayStick()},
                    CleanupRecord::Trigger::Silent});
    // Opened after the three appends, so the file already holds every record when the window first
    // sees it.
    auto window = std::make_unique<wndHistory>(parent, history);
    // Until here nothing owns the folder; from now on the window deletes it, and the history file
    // with it.
    kept->setParent(window.get());
    return window;
}
