#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The volumes the system can reach now, with what their devices say of themselves. Deciding
// which of them are USB memory drives is left to the caller.
namespace RemovableDrives {

struct DriveVolume
{
    // Where the volume's root folder is reached, in the system's own form and ending with the
    // separator: a mount point on some systems, a drive letter's root ("E:\") on others.
    QByteArray rootPath;
    // The device reports removable media.
    bool removable = false;
    // The device's answer to a standard SCSI INQUIRY (at least 36 bytes) exactly as it gave
    // it, or its vendor, product and revision laid out at their INQUIRY offsets; empty when the
    // device gives no identification.
    QByteArray inquiry;
    // The volume label of a removable volume; empty when there is none or it cannot be read,
    // and for fixed volumes, whose label nobody asks for.
    QString label;
};

// Every volume reachable now, each once (a volume reachable at several places is given at the
// first of them in root-path order), in root-path order.
QList<DriveVolume> connectedVolumes();

} // namespace RemovableDrives
