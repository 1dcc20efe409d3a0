/*
 * Makes a cleanup target from a drive's native root path, description and kind.
 */
#include "shell/DriveTarget.h"

#include "drives/DriveKind.h"

CleanupTarget DriveTarget(const DriveInfo &drive)
{
    CleanupTarget target = CleanupTarget::fromNativePath(drive.nativeRootPath, drive.description());
    target.driveKind = DriveKinds::name(drive.kind);
    return target;
}
