/*
 * Builds targets from text, from a native path or from a record, and later fills in what the walk
 * achieved. The first two routes meet in one constructor that decides whether the target is a
 * drive and, if so, measures it; recordResults relies on that decision.
 */
#include "cleanup/engine/CleanupTarget.h"

#include "platform/FileTree.h"
#include "platform/Volume.h"

CleanupTarget::CleanupTarget(const QString &path, const QString &deviceInfo)
    : CleanupTarget(fromNativePath(FileTree::pathFromText(path), deviceInfo))
{}

CleanupTarget CleanupTarget::fromNativePath(const QByteArray &path, const QString &deviceInfo)
{
    return CleanupTarget(path, FileTree::textFromPath(FileTree::withFinalSeparator(path)),
                         deviceInfo);
}

CleanupTarget CleanupTarget::recorded(const QByteArray &nativePath, const QString &deviceInfo,
                                      bool isDrive)
{
    // Starts blank to bypass that constructor's volume lookups; isDrive is taken as recorded, not
    // checked again.
    CleanupTarget target;
    target.nativePath = FileTree::withFinalSeparator(nativePath);
    target.targetPath = FileTree::textFromPath(target.nativePath);
    target.deviceInfo = deviceInfo;
    target.isDrive = isDrive;
    return target;
}

CleanupTarget::CleanupTarget(const QByteArray &nativePath, const QString &targetPath,
                             const QString &deviceInfo)
    : targetPath(targetPath)
    , nativePath(nativePath)
    , deviceInfo(deviceInfo)
    , isDrive(Volume::isMountPoint(targetPath) && deviceInfo != QLatin1String("Folder"))
{
    // A mount point described as "Folder" also stops here, with free space 0 and no label.
    if (!isDrive)
        return;
    freeSpaceBefore = Volume::bytesAvailable(targetPath).value_or(0);
    volumeLabel = Volume::label(targetPath);
}

QByteArray CleanupTarget::walkPrefix() const
{
    return FileTree::withFinalSeparator(nativePath);
}

void CleanupTarget::recordResults(const CleanupResults &results, const FileTree::Folder &folder)
{
    if (isDrive) {
        folder.flushVolume();
        // When the volume gives no figure, the earlier value stays.
        freeSpaceAfter = folder.bytesAvailable().value_or(freeSpaceAfter);
    }
    filesRemoved = results.filesRemoved;
    foldersRemoved = results.foldersRemoved;
    spaceFreed = results.spaceFreed;
    failures = results.failures;
    notes = results.notes;
}
