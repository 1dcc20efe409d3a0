#pragma once

#include <QString>
#include <optional>

namespace RemovableDrives {
struct DriveVolume;
}

// What a drive is, as its user knows it. A volume of any other disk (inside the computer, on
// the network, an optical disc, a RAM disk) is no drive.
enum class DriveKind {
    MemoryStick, // removable media on USB: a stick, or a card in a USB card reader
    UsbDisk,     // fixed media on USB: an SSD or a hard disk, and many large sticks
    MemoryCard,  // an SD card in a card slot of the computer's own
};

namespace DriveKinds {

// The kind of drive the volume is, or nothing when it is no drive. A volume on USB is a drive
// only when its device identifies itself as a disk: an optical drive or a device that answers
// no INQUIRY is none.
std::optional<DriveKind> of(const RemovableDrives::DriveVolume &volume);

// Whether Cleanup All and auto-cleanup take a drive of this kind without the user's picking
// it: a USB disk only when includeUsbDisks, so that a backup disk of terabytes is never walked
// unasked.
bool cleanedUnpicked(DriveKind kind, bool includeUsbDisks);

// The kind in the user's language, as a word that follows a drive ("memory stick").
QString name(DriveKind kind);

} // namespace DriveKinds
