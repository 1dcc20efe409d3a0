#pragma once

#include <QByteArray>
#include <QString>

// One connected USB memory drive: a plain value, copied freely. The four device fields hold the
// INQUIRY bytes exactly as the device gave them, padding blanks included, each up to its first
// zero byte or its full width.
struct DriveInfo
{
    QString drive;             // the mount point, e.g. "/media/stick"
    QByteArray vendor;         // INQUIRY bytes 8-15
    QByteArray product;        // INQUIRY bytes 16-31
    QByteArray revision;       // INQUIRY bytes 32-35
    QByteArray vendorSpecific; // INQUIRY bytes 36-55; empty when the device left them zero
    QString label;             // the volume label; empty when there is none or it is unreadable

    // Fills the record for the volume mounted at mountPoint from its INQUIRY data (bytes the
    // data lacks count as zero) and reads the volume's label.
    void FillFromInquiry(const QString &mountPoint, const QByteArray &inquiry);

    // The drive's root folder: the mount point with a final "/".
    QString rootPath() const;

    // "vendor revision product", untrimmed.
    QString description() const;

    // As description(), with the vendor-specific text right after the revision when there is
    // one: "vendor revisionvendorSpecific product", untrimmed.
    QString fullDescription() const;

    // The line that shows the drive in the picker: root path, blank, label, four blanks, then
    // the full description in brackets, e.g. "/media/stick/ HOLIDAY    [SanDisk  1.00 ...]".
    QString listText() const;
};
