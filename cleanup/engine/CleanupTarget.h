#pragma once

#include "cleanup/engine/CleanupWalk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class RemovedEntries;
namespace FileTree {
class Folder;
}

// One place to clean, a drive's root folder or a chosen folder, with its statistics.
// Plain value: copied into the progress dialog, filled by the worker, copied into the report.
struct CleanupTarget
{
    // What became of the target as a whole.
    enum class Outcome {
        Pending,
        Cleaned,      // walked, to its end or until stopped
        CouldNotOpen, // see failureReason
        Protected,    // a protected folder, or one whose place could not be checked
    };

    // A drive's root given as text, with the drive's device description. It is cleaned as a
    // drive, its volume's free space measured and its label read here, where it is a mount
    // point; elsewhere as a folder.
    CleanupTarget(const QString &path, const QString &deviceInfo);
    // The same for a path in the system's own form (a mount point), which is cleaned exactly as
    // named even where it is not valid text.
    static CleanupTarget fromNativePath(const QByteArray &path, const QString &deviceInfo);
    // A folder the user chose (in a dialog, or as a command-line argument in the system's form):
    // always a folder target, even at a mount point, with no device.
    static CleanupTarget folder(const QString &path);
    static CleanupTarget folderFromNativePath(const QByteArray &path);
    // A target as a record of an earlier cleanup describes it; nothing is measured.
    static CleanupTarget recorded(const QByteArray &nativePath, const QString &deviceInfo,
                                  bool isDrive);

    // Takes the figures of this target's finished walk. A drive's volume is flushed first,
    // so that its free space after is true and the stick can be pulled at once.
    void recordResults(const CleanupResults &results, const FileTree::Folder &folder);
    // How every path that the walk tells below this target begins: its path and the separator.
    QByteArray walkPrefix() const;

    QString targetPath; // for display; always ends with the separator
    // What is cleaned, exactly as given: opened as it is, so that "" is no folder at all rather
    // than "/", and named as it is in messages.
    QByteArray nativePath;
    QString deviceInfo; // a drive's device description; empty for a folder
    QString driveKind;  // a drive's kind in the user's words ("USB disk"); empty for a folder
    QString volumeLabel;
    bool isDrive = false;
    qint64 freeSpaceBefore = 0;
    qint64 freeSpaceAfter = 0;
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    qint64 spaceFreed = 0;
    Outcome outcome = Outcome::Pending;
    // The system's reason when the target could not be opened, or when a Protected target's
    // place among the protected folders could not be checked (empty when it is one of them).
    QString failureReason;
    QList<CleanupProblem> failures;
    QList<CleanupProblem> notes;
    // What was removed, entry by entry, where the cleanup kept that; shared by every copy.
    std::shared_ptr<const RemovedEntries> removedEntries;

private:
    CleanupTarget() = default;
    CleanupTarget(const QByteArray &nativePath, const QString &deviceInfo, bool mayBeDrive);
};
