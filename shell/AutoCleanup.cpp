#include "shell/AutoCleanup.h"

#include "cleanup/job/CleanupJob.h"
#include "config/AppSettings.h"
#include "drives/DriveKind.h"
#include "shell/DriveTarget.h"

AutoCleanup::AutoCleanup(DriveList connectedDrives, QObject *parent)
    : QObject(parent)
    , connectedDrives(std::move(connectedDrives))
{}

AutoCleanup::~AutoCleanup() = default;

void AutoCleanup::recordConnectedDrives()
{
    knownDrives.clear();
    for (const DriveInfo &drive : connectedDrives())
        knownDrives.append(drive.drive);
}

void AutoCleanup::compareDrives()
{
    // A drive connected meanwhile is found by the first comparison after the silent cleanups.
    if (postpones(this, "compareDrives"))
        return;
    QStringList connected;
    for (const DriveInfo &drive : connectedDrives()) {
        connected.append(drive.drive);
        if (knownDrives.contains(drive.drive))
            continue;
        // Recorded before its cleanup, so a comparison nested in that cleanup's dialogs does
        // not clean it again.
        knownDrives.append(drive.drive);
        if (!stopped && AppSettings().autoCleanup() &&
            DriveKinds::cleanedUnpicked(drive.kind, AppSettings().includeUsbDisks()))
            clean(drive);
    }
    knownDrives.removeIf([&connected](const QString &known) { return !connected.contains(known); });
}

void AutoCleanup::stopStartingCleanups()
{
    stopped = true;
    silentQueue.clear();
}

void AutoCleanup::clean(const DriveInfo &drive)
{
    const CleanupTarget target = DriveTarget(drive);
    if (!AppSettings().silentAutoCleanup()) {
        emit visibleCleanupWanted(target);
        return;
    }
    silentQueue.append(target);
    if (!silentJob)
        startNextSilentCleanup();
}

void AutoCleanup::startNextSilentCleanup()
{
    silentJob = std::make_unique<CleanupJob>(QList<CleanupTarget>{silentQueue.takeFirst()});
    silentJob->setTrigger(CleanupRecord::Trigger::Silent);
    connect(silentJob.get(), &CleanupJob::finished, this, &AutoCleanup::silentCleanupFinished);
    silentJob->start();
}

void AutoCleanup::silentCleanupFinished(bool completed)
{
    // Deleted once back in the event loop, as this runs inside the job's own signal; a child
    // meanwhile, so that it goes with this object should that come first.
    CleanupJob *job = silentJob.release();
    job->setParent(this);
    job->deleteLater();
    emit silentCleanupEnded(job->targets(), completed);
    if (!silentQueue.isEmpty()) {
        startNextSilentCleanup();
        return;
    }
    runWaiting();
}

bool AutoCleanup::silentCleanupRunning() const
{
    return silentJob != nullptr;
}

bool AutoCleanup::postpones(QObject *receiver, const char *slot)
{
    if (!silentCleanupRunning())
        return false;
    const Waiting command{receiver, QByteArray(slot)};
    if (!waiting.contains(command))
        waiting.append(command);
    return true;
}

void AutoCleanup::runWaiting()
{
    // Each command checks again: one of them may start a silent cleanup of its own.
    for (const Waiting &command : std::exchange(waiting, {}))
        if (command.receiver)
            QMetaObject::invokeMethod(command.receiver, command.slot.constData());
}
