#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The volumes the system can reach now, with what their devices say of themselves. Deciding
// which of them are USB memory drives is left to the caller.
namespace RemovableDrives {

// How a volume's disk is connected to the computer.
enum class Connection {
    Other,      // inside the computer, on the network, or not known to be either below
    Usb,        // through USB, whatever the device behind it
    MemoryCard, // an SD card in a card slot of the computer's own
};

struct DriveVolume
{
    // Where the volume's root folder is reached, in the system's own form and ending with the
    // separator: a mount point on some systems, a drive letter's root ("E:\") on others.
    QByteArray rootPath;
    // The device reports removable media: a hint of what it is, never of how it is connected.
    bool removable = false;
    // Usb where the system cannot tell: there, as before, a removable volume that answers
    // INQUIRY is taken for a USB memory stick, and the others, which answer nothing, for no
    // drive.
    Connection connection = Connection::Usb;
    // The device's answer to a standard SCSI INQUIRY (at least 36 bytes) exactly as it gave
    // it, or its vendor, product and revision laid out at their INQUIRY offsets; empty when the
    // device gives no identification.
    QByteArray inquiry;
    // The volume label of a volume that may be a drive (removable media, or a disk on USB or
    // a memory card); empty when there is none or it cannot be read, and for other volumes,
    // whose label nobody asks for.
    QString label;
    // False when the device did not answer its identification within a few seconds: it is
    // given without one, and the question is not asked again while it still hangs.
    bool answered = true;
};

// Every volume reachable now, each once (a volume reachable at several places is given at the
// first of them in root-path order), in root-path order.
QList<DriveVolume> connectedVolumes();

} // namespace RemovableDrives
