#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Raw facts for drive discovery: the mounted volumes and what the kernel knows about the disks
// behind them. Deciding which of them are USB memory drives is left to the caller.
namespace RemovableDrives {

// One mounted volume, as the system's mount table lists it.
struct MountEntry
{
    QString mountPoint;   // decoded: blanks and other escaped characters are restored
    QString volumeFolder; // the folder of the volume mounted there; "/" for the whole volume
    QString deviceNumber; // "MAJ:MIN" of the mounted volume
    QString source;       // the mount source, e.g. "/dev/sdb1"
};

// The mounted volumes of this process, in the order of the mount table. Empty when the table
// cannot be read.
QList<MountEntry> readMountTable();

// True while the volume of the entry is still mounted at its mount point; a mount can vanish
// between reading the table and querying the drive.
bool isStillMounted(const MountEntry &mount);

// The disk that holds a mounted volume (a partition's parent, or the volume's own device).
struct DiskFacts
{
    bool removable = false;
    // The standard SCSI INQUIRY data as the kernel holds it (at least 36 bytes), or the
    // vendor, model and revision it reports laid out at their INQUIRY offsets; empty when
    // the disk reports no identification.
    QByteArray inquiry;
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
    // mount source; nothing when neither leads to a block device.
    std::optional<DiskFacts> diskOf(const MountEntry &mount) const;

private:
    QString sysfsRoot;
};

} // namespace RemovableDrives
