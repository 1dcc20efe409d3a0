#pragma once

#include <QStringList>
#include <QThread>
#include <atomic>

class CleanupWalk;
class wndProgress;

// The worker of one cleanup: walks each of its owner's targets, removes what the rules select
// and writes each target's statistics back into the owner's list.
class myCleanupThread : public QThread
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
    void cleanTarget(CleanupWalk &walk, qsizetype index);

    QStringList rules;
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    qint64 spaceFreed = 0;
    std::atomic_bool stopRequested{false};
};
