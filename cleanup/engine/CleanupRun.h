#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/engine/CleanupWalk.h"
#include "cleanup/engine/ProtectedFolders.h"
#include "cleanup/engine/RuleMatcher.h"
#include "platform/FileTree.h"

#include <QList>
#include <QStringList>

#include <atomic>

// Told what a cleanup run does as it happens, on the run's own thread.
class CleanupObserver
{
public:
    virtual ~CleanupObserver() = default;
    virtual void targetStarting(const CleanupTarget &target);
    // A path removed (or, in a dry run, that would be removed), in the system's form, with its
    // kind and, for a file, its size (0 for a folder).
    virtual void removed(const QByteArray &path, RemovedKind kind, qint64 size);
    virtual void targetFinished(const CleanupTarget &target);
};

// One cleanup of a list of targets with one set of rules: the engine that the program's
// worker and brisklo-clean both drive, so that both clean and report alike.
class CleanupRun
{
public:
    // stopRequested is read before every entry; once true, no further entry or target starts.
    CleanupRun(RuleMatcher rules, const std::atomic_bool &stopRequested);
    CleanupRun(const QStringList &rules, const std::atomic_bool &stopRequested);

    void setDryRun(bool dryRun);
    // Refuses as a target each of these folders, however a target reaches it.
    void protect(ProtectedFolders folders);
    void setObserver(CleanupObserver *observer);

    // Cleans the targets in order and stores each back with its figures. The list's length is
    // read before every target.
    void clean(QList<CleanupTarget> &targets);

private:
    void cleanTarget(CleanupTarget &target);

    const RuleMatcher matcher;
    const std::atomic_bool &stopRequested;
    CleanupWalk walk;
    ProtectedFolders protectedFolders;
    CleanupObserver *observer;
};
