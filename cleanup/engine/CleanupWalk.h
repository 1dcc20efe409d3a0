#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

class RuleMatcher;
namespace FileTree {
class Folder;
}

// Something the walk had to leave below its target, with the reason.
struct CleanupProblem
{
    QByteArray path; // in the system's own form
    QString reason;
    bool reading = false; // the folder could not be read, rather than an entry removed
    bool operator==(const CleanupProblem &other) const
    {
        return path == other.path && reason == other.reason && reading == other.reading;
    }
};

// What one walk really removed (or, in a dry run, would remove), and what it could not.
struct CleanupResults
{
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    // What the volume got back: the space allocated to each removed entry, folders' own
    // included, rather than the files' sizes (see FileTree::EntrySpace).
    qint64 spaceFreed = 0;
    // Entries it could not remove and folders it could not read, each with the system's
    // reason; a matched folder left because another file system is mounted there; a branch
    // given up because a folder of it was moved during the walk.
    QList<CleanupProblem> failures;
    // Unmatched folders left unentered because another file system is mounted there.
    QList<CleanupProblem> notes;
};

// What the walk removed: a file, or a folder (a link to a folder counts as one).
enum class RemovedKind : unsigned char { File, Folder };

// Removes below a folder what the rules select. Per folder, sub-folders (and links to
// folders) come first, then files, each group in name order ignoring ASCII case. A matched
// folder is emptied completely and then removed; links are never followed. The walk stays on
// the target's mount: a folder where anything else is mounted, or a volume of its own inside
// the mount (a btrfs subvolume), is neither entered nor removed. A folder that leaves the target
// meanwhile loses at most 64 more entries: its branch is then given up and told. It keeps a
// bounded number of folders open and no recursion, so any depth of tree is cleaned.
class CleanupWalk
{
public:
    // stopRequested is read before every entry; when it turns true the walk ends early.
    CleanupWalk(const RuleMatcher &rules, const std::atomic_bool &stopRequested);

    // Count what would go, remove nothing.
    void setDryRun(bool dryRun);
    // Told each removed (or, in a dry run, would-be-removed) path, in the system's form, with
    // its kind and, for a file, its size (0 for a folder). Costs no system call.
    using RemovalListener =
        std::function<void(const QByteArray &path, RemovedKind kind, qint64 size)>;
    void setRemovalListener(RemovalListener listener);

    // Cleans below the open folder, whose path (for the results) is targetPath; the folder
    // itself stays, and stays open. On a read-only volume it stops at the first refusal.
    CleanupResults clean(FileTree::Folder &target, const QByteArray &targetPath);

private:
    const RuleMatcher &rules;
    const std::atomic_bool &stopRequested;
    bool dryRun = false;
    RemovalListener removalListener;
};
