#include "cleanup/job/myCleanupThread.h"

#include "cleanup/history/CleanupHistory.h"
#include "cleanup/report/TargetText.h"
#include "config/AppSettings.h"

QString myCleanupThread::statusText(const CleanupTarget &target)
{
    if (target.isDrive)
        //: The progress window's status line while a drive is cleaned: %1 its folder, %2 its
        //: volume's name, %3 its maker and model, as "Cleaning up /media/ann/HOLIDAY/ HOLIDAY
        //: [SanDisk 1.00 Cruzer Blade]"
        return myCleanupThread::tr("Cleaning up %1 %2 [%3]")
            .arg(target.targetPath, target.volumeLabel, DeviceText(target));
    //: The progress window's status line while a folder is cleaned: %1 the folder, %2 the word
    //: "Folder"; keep the four blanks
    return myCleanupThread::tr("Cleaning up %1    [%2]").arg(target.targetPath, DeviceText(target));
}

myCleanupThread::~myCleanupThread()
{
    stop();
}

void myCleanupThread::requestStop()
{
    stopRequested = true;
}

void myCleanupThread::stop()
{
    requestStop();
    wait();
}

void myCleanupThread::run()
{
    //: The progress window's status line before the cleanup's first drive or folder
    emit statusChanged(tr("Initializing cleanup"));
    // Read and compiled once: a rule change during a cleanup takes effect at the next one.
    CleanupRun cleanup(rules ? *rules : ReadCleanupRules(), stopRequested);
    cleanup.setDryRun(dryRun);
    // The commands refuse these before a cleanup starts; this holds should one get this far.
    cleanup.protect(ProtectedFolders::ofSystem());
    cleanup.setObserver(this);
    cleanup.clean(targets);
    recorder.attachTo(targets);
    if (recordedInHistory && !dryRun)
        recordInHistory(!stopRequested);
}

void myCleanupThread::targetStarting(const CleanupTarget &target)
{
    recorder.targetStarting(target);
    emit statusChanged(dryRun ? tr("Looking for what to remove in %1").arg(target.targetPath)
                              : statusText(target));
}

void myCleanupThread::removed(const QByteArray &path, RemovedKind kind, qint64 size)
{
    recorder.removed(path, kind, size);
}

void myCleanupThread::targetFinished(const CleanupTarget &target)
{
    recorder.targetFinished(target);
}

// Here on the worker, so that writing the history never holds up the window; a history that
// cannot be written is told once and never stops a cleanup.
void myCleanupThread::recordInHistory(bool completed)
{
    const CleanupRecord record{started, QDateTime::currentDateTimeUtc(), completed, targets,
                               trigger};
    QString error;
    if (!CleanupHistory().append(record, &error))
        HistoryWriteNotice::instance().report(error);
}
