#include "drives/DriveEnumerator.h"

#include "platform/RemovableDrives.h"

int DriveEnumerator::Enumerate()
{
    drives.clear();
    unansweredRootPaths.clear();
    for (const RemovableDrives::DriveVolume &volume : RemovableDrives::connectedVolumes()) {
        if (!volume.answered)
            unansweredRootPaths.append(volume.rootPath);
        if (!volume.removable || volume.inquiry.isEmpty())
            continue;
        DriveInfo info;
        info.FillFromInquiry(volume.rootPath, volume.inquiry, volume.label);
        drives.append(info);
    }
    return int(drives.size());
}
