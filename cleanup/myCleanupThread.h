#pragma once

#include "cleanup/CleanupRun.h"

#include <QStringList>
#include <QThread>
#include <atomic>

class wndProgress;

// The worker of one cleanup: runs the cleanup of its owner's targets, which removes what the
// rules select and writes each target's statistics back into the owner's list.
class myCleanupThread : public QThread, private CleanupObserver
{
    Q_OBJECT

public:
    myCleanupThread() = default;
    ~myCleanupThread() override;

    // Ends a running cleanup early and waits until run() has returned: the walk stops before
    // its next entry and no further target is started. What was removed stays removed.
    void stop();

    wndProgress *owner = nullptr;

signals:
    // Emitted on the worker thread; receivers on the GUI thread get it queued.
    void statusChanged(const QString &text);

protected:
    void run() override;

private:
    void targetStarting(const CleanupTarget &target) override;

    QStringList rules;
    std::atomic_bool stopRequested{false};
};
