#include "drives/DriveKind.h"

#include "platform/RemovableDrives.h"

#include <QCoreApplication>

namespace DriveKinds {

namespace {

// The peripheral device types of a disk in INQUIRY's byte 0: direct access, and the simplified
// direct access of some card readers. CD and DVD drives, tapes and the like are others.
bool identifiesAsDisk(const QByteArray &inquiry)
{
    if (inquiry.isEmpty())
        return false;
    const int deviceType = inquiry.at(0) & 0x1f;
    return deviceType == 0x00 || deviceType == 0x0e;
}

} // namespace

std::optional<DriveKind> of(const RemovableDrives::DriveVolume &volume)
{
    using RemovableDrives::Connection;
    switch (volume.connection) {
    case Connection::MemoryCard:
        return DriveKind::MemoryCard;
    case Connection::Usb:
        if (!identifiesAsDisk(volume.inquiry))
            return std::nullopt;
        return volume.removable ? DriveKind::MemoryStick : DriveKind::UsbDisk;
    case Connection::Other:
        break;
    }
    return std::nullopt;
}

bool cleanedUnpicked(DriveKind kind, bool includeUsbDisks)
{
    return kind != DriveKind::UsbDisk || includeUsbDisks;
}

QString name(DriveKind kind)
{
    switch (kind) {
    case DriveKind::MemoryStick:
        //: The kind of a drive, shown after it in the drive list and the report: a USB stick
        //: (removable media on USB, a card in a USB card reader too)
        return QCoreApplication::translate("DriveKind", "memory stick");
    case DriveKind::UsbDisk:
        //: The kind of a drive, shown after it in the drive list and the report: an SSD or a
        //: hard disk in a USB case
        return QCoreApplication::translate("DriveKind", "USB disk");
    case DriveKind::MemoryCard:
        //: The kind of a drive, shown after it in the drive list and the report: an SD card in
        //: the computer's own card slot
        return QCoreApplication::translate("DriveKind", "memory card");
    }
    return {};
}

} // namespace DriveKinds
