#pragma once

#include "cleanup/CleanupRun.h"
#include "cleanup/RemovalRecorder.h"

#include <QStringList>
#include <QThread>
#include <atomic>

class wndProgress;

// The worker of one cleanup: runs the cleanup of its owner's targets, which removes what the
// rules select and writes each target's statistics and removed entries back into the owner's
// list, then adds the cleanup to the history.
class myCleanupThread : public QThread, private CleanupObserver
{
    Q_OBJECT

public:
    myCleanupThread() = default;
    ~myCleanupThread() override;

    // Ends a running cleanup early and waits until run() has returned: the walk stops before
    // its next entry and no further target is started. What was removed stays removed.
    void stop();

    // The line the progress window shows while target is cleaned.
    static QString statusText(const CleanupTarget &target);

    wndProgress *owner = nullptr;
    // Only finds what would be removed; such a run leaves no record in the history.
    bool dryRun = false;

signals:
    // Emitted on the worker thread; receivers on the GUI thread get it queued.
    void statusChanged(const QString &text);

protected:
    void run() override;

private:
    void targetStarting(const CleanupTarget &target) override;
    void removed(const QByteArray &path, RemovedKind kind, qint64 size) override;
    void targetFinished(const CleanupTarget &target) override;
    void recordInHistory(const QDateTime &started, bool completed);

    QStringList rules;
    RemovalRecorder recorder;
    std::atomic_bool stopRequested{false};
};
