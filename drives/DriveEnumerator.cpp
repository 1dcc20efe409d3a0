/*
 * Turns the connected volumes into the drive list: each volume is first noted if its device did
 * not answer, then classified, and gets a record only if it counts as a drive.
 */
#include "drives/DriveEnumerator.h"

#include "platform/RemovableDrives.h"

int DriveEnumerator::Enumerate()
{
    drives.clear();
    unansweredRootPaths.clear();
    for (const RemovableDrives::DriveVolume &volume : RemovableDrives::connectedVolumes()) {
        if (!volume.answered)
            unansweredRootPaths.append(volume.rootPath);
        const std::optional<DriveKind> kind = DriveKinds::of(volume);
        if (!kind)
            continue;
        DriveInfo info;
        info.FillFromInquiry(volume.rootPath, volume.inquiry, volume.label);
        info.kind = *kind;
        drives.append(info);
    }
    return int(drives.size());
}
