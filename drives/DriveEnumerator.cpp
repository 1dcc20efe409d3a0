#include "drives/DriveEnumerator.h"

#include <QSet>

#include <algorithm>

using RemovableDrives::MountEntry;

DriveEnumerator::DriveEnumerator(const QString &sysfsRoot)
    : disks(sysfsRoot)
{}

int DriveEnumerator::Enumerate()
{
    drives.clear();
    QList<MountEntry> mounts = RemovableDrives::readMountTable();
    std::stable_sort(mounts.begin(), mounts.end(), [](const MountEntry &a, const MountEntry &b) {
        return a.mountPoint < b.mountPoint;
    });
    // A volume mounted more than once is listed at its first mount point; a mount of one of
    // its folders is not the drive's root and is never listed.
    QSet<QString> listedVolumes;
    for (const MountEntry &mount : std::as_const(mounts)) {
        if (mount.volumeFolder != QLatin1String("/") || listedVolumes.contains(mount.deviceNumber))
            continue;
        DriveInfo info;
        if (QueryDrive(mount, info)) {
            drives.append(info);
            listedVolumes.insert(mount.deviceNumber);
        }
    }
    return int(drives.size());
}

bool DriveEnumerator::QueryDrive(const MountEntry &mount, DriveInfo &info) const
{
    const auto disk = disks.diskOf(mount);
    if (!disk || !disk->removable || disk->inquiry.isEmpty() ||
        !RemovableDrives::isStillMounted(mount))
        return false;
    info.FillFromInquiry(mount.mountPoint, disk->inquiry);
    return true;
}
