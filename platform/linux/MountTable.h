#pragma once

#include "platform/RemovableDrives.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The Linux facts behind drive discovery: the mount table and the disks sysfs describes.
namespace MountTable {

// One mounted volume, as /proc/self/mountinfo lists it.
struct MountEntry
{
    QByteArray mountPoint;   // exact bytes: blanks and other escaped characters restored
    QByteArray volumeFolder; // the folder of the volume mounted there; "/" for the whole volume
    QString deviceNumber;    // "MAJ:MIN" of the mounted volume
    QString source;          // the mount source, e.g. "/dev/sdb1"
};

// The mounted volumes of this process, in the order of the mount table. Empty when the table
// cannot be read.
QList<MountEntry> readMountTable();

// One line of the mount table; nothing when the line is not a mount's.
std::optional<MountEntry> parseMountLine(const QByteArray &line);

// True while the volume of the entry is still mounted at its mount point; a mount can vanish
// between reading the table and querying the drive.
bool isStillMounted(const MountEntry &mount);

// The disk that holds a mounted volume (a partition's parent, or the volume's own device).
struct DiskFacts
{
    bool removable = false;
    QByteArray inquiry; // see RemovableDrives::DriveVolume::inquiry
    RemovableDrives::Connection connection = RemovableDrives::Connection::Other;
};

// Reads block devices from a sysfs tree.
class DiskLookup
{
public:
    // sysfsRoot: where sysfs is mounted; tests point it at a fixture.
    explicit DiskLookup(QString sysfsRoot = defaultSysfsRoot());

    // $BRISKLO_SYSFS_ROOT when set, else /sys.
    static QString defaultSysfsRoot();

    // The disk behind the mounted volume, found through its device number or else through its
    // mount source; nothing when neither leads to a block device. Its connection is Usb when a
    // USB device is among the disk's parents, MemoryCard for an SD card in a slot of the
    // computer's own (an mmcblk disk whose card says "SD"; the same disk holding built-in eMMC
    // storage says "MMC" and is Other).
    std::optional<DiskFacts> diskOf(const MountEntry &mount) const;

private:
    QString sysfsRoot;
};

} // namespace MountTable
