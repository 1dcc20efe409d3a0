/*
 * Cleans targets one after another: each is opened, checked against the protected folders and then
 * walked, and its outcome and figures go back into the caller's list. Dry run, protection and
 * observer are to be set before clean is called. A stop leaves the remaining targets untouched.
 */
#include "cleanup/engine/CleanupRun.h"

void CleanupObserver::targetStarting(const CleanupTarget &) {}

void CleanupObserver::removed(const QByteArray &, RemovedKind, qint64) {}

void CleanupObserver::targetFinished(const CleanupTarget &) {}

namespace {
CleanupObserver nobody;
} // namespace

CleanupRun::CleanupRun(const QStringList &rules, const std::atomic_bool &stopRequested)
    : CleanupRun(RuleMatcher(rules), stopRequested)
{}

// Members are initialised in declaration order, so matcher exists before walk is built on it.
// stopRequested is held by reference and must outlive the run.
CleanupRun::CleanupRun(RuleMatcher rules, const std::atomic_bool &stopRequested)
    : matcher(std::move(rules))
    , stopRequested(stopRequested)
    , walk(matcher, stopRequested)
    , observer(&nobody)
{
    // Looks observer up at each removal, so one set after construction is the one told.
    walk.setRemovalListener([this](const QByteArray &path, RemovedKind kind, qint64 size) {
        observer->removed(path, kind, size);
    });
}

void CleanupRun::setDryRun(bool dryRun)
{
    walk.setDryRun(dryRun);
}

void CleanupRun::protect(ProtectedFolders folders)
{
    protectedFolders = std::move(folders);
}

void CleanupRun::setObserver(CleanupObserver *newObserver)
{
    observer = newObserver ? newObserver : &nobody;
}

void CleanupRun::clean(QList<CleanupTarget> &targets)
{
    for (qsizetype i = 0; i < targets.size() && !stopRequested; ++i) {
        CleanupTarget target = targets.at(i);
        cleanTarget(target);
        // Stored after targetFinished, so the observer sees the figures before the list holds
        // them.
        targets[i] = target;
    }
}

// The target is opened once; everything after that, the protection check included, works on
// the open folder and never on its path again, so a link swapped in meanwhile cannot redirect it.
void CleanupRun::cleanTarget(CleanupTarget &target)
{
    observer->targetStarting(target);
    FileTree::Status status;
    FileTree::Folder folder = FileTree::Folder::open(target.nativePath, &status);
    if (!folder.isOpen()) {
        target.outcome = CleanupTarget::Outcome::CouldNotOpen;
        target.failureReason = status.text();
    } else if (protectedFolders.protects(folder, &status)) {
        target.outcome = CleanupTarget::Outcome::Protected;
        if (!status.ok())
            target.failureReason = status.text();
    } else {
        // The walk moves the open folder back before it returns, so it can still be flushed and
        // measured.
        target.recordResults(walk.clean(folder, target.nativePath), folder);
        target.outcome = CleanupTarget::Outcome::Cleaned;
    }
    observer->targetFinished(target);
}
