#pragma once

#include "cleanup/engine/CleanupRun.h"
#include "cleanup/engine/RemovalRecorder.h"
#include "cleanup/history/CleanupHistory.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <optional>

// The worker of one cleanup job: cleans its targets on its own thread, which removes what the
// rules select and stores each target's figures and removed entries back into the list, then
// adds the cleanup to the history. Its job sets it up before start() and reads the targets
// after it has finished.
class myCleanupThread : public QThread, private CleanupObserver
{
    Q_OBJECT

public:
    myCleanupThread() = default;
    ~myCleanupThread() override;

    // Ends a running cleanup early: the walk stops before its next entry and no further target
    // is started. What was removed stays removed.
    void requestStop();
    // As requestStop(), and waits until run() has returned.
    void stop();
    bool wasStopped() const { return stopRequested; }

    // The line the progress window shows while target is cleaned.
    static QString statusText(const CleanupTarget &target);

    QList<CleanupTarget> targets;
    // Only finds what would be removed.
    bool dryRun = false;
    bool recordedInHistory = true;
    CleanupRecord::Trigger trigger = CleanupRecord::Trigger::User;
    // Set before start(); the history keeps the cleanup under this time.
    QDateTime started;
    // The rules to clean with; without them the stored ones, read when the worker starts.
    std::optional<QStringList> rules;

signals:
    // Emitted on the worker thread; receivers on the GUI thread get it queued.
    void statusChanged(const QString &text);

protected:
    void run() override;

private:
    void targetStarting(const CleanupTarget &target) override;
    void removed(const QByteArray &path, RemovedKind kind, qint64 size) override;
    void targetFinished(const CleanupTarget &target) override;
    void recordInHistory(bool completed);

    RemovalRecorder recorder;
    std::atomic_bool stopRequested{false};
};
