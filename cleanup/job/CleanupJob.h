#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/history/CleanupHistory.h"
#include "cleanup/job/myCleanupThread.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>

// One cleanup of a list of targets, run by a worker thread of its own: what the windows and the
// automatic cleanup start, watch and stop. While it runs its targets belong to the worker;
// they hold their figures once finished() has come.
class CleanupJob : public QObject
{
    Q_OBJECT

public:
    explicit CleanupJob(const QList<CleanupTarget> &targets, QObject *parent = nullptr);
    // Stops a cleanup that still runs and waits for it: the worker never outlives the job.
    ~CleanupJob() override;

    // Before start(): only find what the cleanup would remove. A dry run is never recorded.
    void setDryRun(bool dryRun);
    bool isDryRun() const;
    // Before start(): whether the cleanup goes into the history (it does by default).
    void setRecordedInHistory(bool recorded);
    // Before start(): how the cleanup came to run, as the history tells it; a command of the
    // user's unless set.
    void setTrigger(CleanupRecord::Trigger trigger);
    // Before start(): the rules to clean with; without them, the stored rules as they are when
    // the worker starts.
    void setRules(const QStringList &rules);

    // Starts the worker; called once.
    void start();
    // Asks the worker to stop before its next entry; what was removed stays removed, and
    // finished(false) follows.
    void requestStop();
    // As requestStop(), and waits until the worker has ended.
    void stop();
    // From start() until finished() is emitted.
    bool isRunning() const;

    // The targets, with their figures once finished() has come.
    const QList<CleanupTarget> &targets() const;
    // When start() was called, in UTC: the job's record in the history carries it.
    QDateTime startedAt() const;

signals:
    // The worker's status line, such as "Cleaning up /media/ann/HOLIDAY/ …".
    void statusChanged(const QString &text);
    // The worker has ended: completed is false when it was stopped before its end.
    void finished(bool completed);

private:
    void workerFinished();

    myCleanupThread worker;
    bool running = false;
};
