/*
 * Sets up a target from its path and reads a drive's free space at construction and again when the
 * walk's counts arrive.
 */
#include "cleanup/CleanupTarget.h"

#include "platform/Volume.h"

// isDrive reads the targetPath member, which must stay declared before it.
CleanupTarget::CleanupTarget(const QString &path, const QString &deviceInfo)
    : targetPath(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'))
    , deviceInfo(deviceInfo)
    , isDrive(Volume::isMountPoint(targetPath) && deviceInfo != QLatin1String("Folder"))
{
    if (!isDrive)
        return;
    freeSpaceBefore = Volume::bytesAvailable(targetPath).value_or(0);
    volumeLabel = Volume::label(targetPath);
}

void CleanupTarget::recordResults(const CleanupCounts &counts)
{
    if (isDrive) {
        Volume::flush(targetPath);
        // A failed reading keeps the former value.
        freeSpaceAfter = Volume::bytesAvailable(targetPath).value_or(freeSpaceAfter);
    }
    filesRemoved = counts.filesRemoved;
    foldersRemoved = counts.foldersRemoved;
    spaceFreed = counts.spaceFreed;
}
