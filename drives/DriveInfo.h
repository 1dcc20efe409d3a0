#pragma once

#include "drives/DriveKind.h"

#include <QByteArray>
#include <QString>

// One connected USB memory drive: a plain value, copied freely. The four device fields hold the
// INQUIRY bytes exactly as the device gave them, padding blanks included, each up to its first
// zero byte or its full width.
struct DriveInfo
{
    QString drive;             // for display: the root path without its final separator
    QByteArray nativeRootPath; // the root folder in the system's form, exactly
    QByteArray vendor;         // INQUIRY bytes 8-15
    QByteArray product;        // INQUIRY bytes 16-31
    QByteArray revision;       // INQUIRY bytes 32-35
    QByteArray vendorSpecific; // INQUIRY bytes 36-55; empty when the device left them zero
    QString label;             // the volume label; empty when there is none or it is unreadable
    DriveKind kind = DriveKind::MemoryStick;

    // Fills the record for the volume whose root folder is rootPath (in the system's form, with
    // its final separator) from its INQUIRY data (bytes the data lacks count as zero) and label.
    void FillFromInquiry(const QByteArray &rootPath, const QByteArray &inquiry,
                         const QString &volumeLabel);

    // The drive's root folder, for display, with its final separator.
    QString rootPath() const;

    // The drive's device description, the one text that names the device wherever it is shown
    // (the report, the progress and tray messages, each as ShownDeviceText shows it) whichever
    // command cleans it: "vendor revision product" trimmed at both ends, the blanks inside
    // kept, e.g. "Generic  8.07 Flash Disk".
    // The vendor-specific area stays out: many devices put a serial number or junk there.
    QString description() const;

    // As description(), with the vendor-specific text right after the revision when there is
    // one: "vendor revisionvendorSpecific product", untrimmed.
    QString fullDescription() const;
    // The same as the device's own bytes.
    QByteArray fullDescriptionBytes() const;

    // The line that shows the drive in the picker: root path, blank, label, four blanks, the
    // full description as it is shown in brackets, four blanks and the kind's name, e.g.
    // "/media/stick/ HOLIDAY    [SanDisk 1.00 Cruzer Blade]    memory stick".
    QString listText() const;
};
