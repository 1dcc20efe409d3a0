#include "platform/RemovableDrives.h"

#include "platform/FileTree.h"
#include "platform/Volume.h"
#include "platform/linux/MountTable.h"

#include <QSet>

#include <algorithm>

namespace RemovableDrives {

QList<DriveVolume> connectedVolumes()
{
    using MountTable::MountEntry;
    QList<MountEntry> mounts = MountTable::readMountTable();
    std::stable_sort(mounts.begin(), mounts.end(), [](const MountEntry &a, const MountEntry &b) {
        return a.mountPoint < b.mountPoint;
    });
    // A volume mounted more than once is given at its first mount point; a mount of one of its
    // folders is not the volume's root and is never given.
    const MountTable::DiskLookup disks;
    QSet<QString> listedVolumes;
    QList<DriveVolume> volumes;
    for (const MountEntry &mount : std::as_const(mounts)) {
        if (mount.volumeFolder != "/" || listedVolumes.contains(mount.deviceNumber))
            continue;
        const auto disk = disks.diskOf(mount);
        if (!disk || !MountTable::isStillMounted(mount))
            continue;
        listedVolumes.insert(mount.deviceNumber);
        const QByteArray root = FileTree::withFinalSeparator(mount.mountPoint);
        const bool mayBeDrive =
            disk->removable || disk->connection != RemovableDrives::Connection::Other;
        const QString label = mayBeDrive ? Volume::label(FileTree::textFromPath(root)) : QString();
        volumes.append({root, disk->removable, disk->connection, disk->inquiry, label});
    }
    return volumes;
}

} // namespace RemovableDrives
