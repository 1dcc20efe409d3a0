/*
 * Settings go straight into the worker's fields, which no lock guards, so they must be set before
 * start(). The worker's end comes back through the event loop as finished().
 */
#include "cleanup/job/CleanupJob.h"

CleanupJob::CleanupJob(const QList<CleanupTarget> &targets, QObject *parent)
    : QObject(parent)
{
    worker.targets = targets;
    // Queued: both are emitted on the worker's thread.
    connect(&worker, &myCleanupThread::statusChanged, this, &CleanupJob::statusChanged);
    connect(&worker, &QThread::finished, this, &CleanupJob::workerFinished);
}

CleanupJob::~CleanupJob()
{
    worker.stop();
}

void CleanupJob::setDryRun(bool dryRun)
{
    worker.dryRun = dryRun;
}

bool CleanupJob::isDryRun() const
{
    return worker.dryRun;
}

void CleanupJob::setRecordedInHistory(bool recorded)
{
    worker.recordedInHistory = recorded;
}

void CleanupJob::setTrigger(CleanupRecord::Trigger trigger)
{
    worker.trigger = trigger;
}

void CleanupJob::setRules(const QStringList &rules)
{
    // An empty list counts as set too: the worker then cleans with no rules instead of reading the
    // stored ones.
    worker.rules = rules;
}

void CleanupJob::start()
{
    running = true;
    // Set before the thread starts, as the worker copies it into the history record.
    worker.started = QDateTime::currentDateTimeUtc();
    worker.start();
}

void CleanupJob::requestStop()
{
    worker.requestStop();
}

void CleanupJob::stop()
{
    // isRunning() can still be true after this returns, until the event loop delivers
    // workerFinished().
    worker.stop();
}

bool CleanupJob::isRunning() const
{
    return running;
}

const QList<CleanupTarget> &CleanupJob::targets() const
{
    return worker.targets;
}

QDateTime CleanupJob::startedAt() const
{
    return worker.started;
}

void CleanupJob::workerFinished()
{
    running = false;
    emit finished(!worker.wasStopped());
}
