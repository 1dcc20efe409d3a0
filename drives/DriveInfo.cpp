/*
 * Cuts a volume's INQUIRY data into text fields and joins them into the texts that name the drive.
 * FillFromInquiry() must run first; the other methods only read what it stored and build their
 * text anew on each call.
 */
#include "drives/DriveInfo.h"

#include "config/DeviceText.h"
#include "platform/FileTree.h"

namespace {

// A field's text ends at its first zero byte, or at its full width.
QByteArray inquiryField(const QByteArray &inquiry, qsizetype offset, qsizetype width)
{
    // mid() returns only the bytes that exist, so 36 bytes of data leave the field at offset 36
    // empty.
    const QByteArray bytes = inquiry.mid(offset, width);
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace

void DriveInfo::FillFromInquiry(const QByteArray &rootPath, const QByteArray &inquiry,
                                const QString &volumeLabel)
{
    nativeRootPath = rootPath;
    drive = FileTree::textFromPath(rootPath.chopped(1));
    vendor = inquiryField(inquiry, 8, 8);
    product = inquiryField(inquiry, 16, 16);
    revision = inquiryField(inquiry, 32, 4);
    vendorSpecific = inquiryField(inquiry, 36, 20);
    label = volumeLabel;
}

QString DriveInfo::rootPath() const
{
    return FileTree::textFromPath(nativeRootPath);
}

QString DriveInfo::description() const
{
    return QString::asprintf("%s %s %s", vendor.constData(), revision.constData(),
                             product.constData())
        .trimmed();
}

QString DriveInfo::fullDescription() const
{
    return QString::fromUtf8(fullDescriptionBytes());
}

QByteArray DriveInfo::fullDescriptionBytes() const
{
    if (vendorSpecific.isEmpty())
        return vendor + ' ' + revision + ' ' + product;
    // No blank goes before the vendor-specific text, because it directly follows the revision in
    // the data: 32 + 4 = 36.
    return vendor + ' ' + revision + vendorSpecific + ' ' + product;
}

QString DriveInfo::listText() const
{
    // The device's text passes through ShownDeviceText() here, while fullDescription() itself
    // stays unchanged.
    return QString::asprintf("%ls %ls    [%ls]    %ls", qUtf16Printable(rootPath()),
                             qUtf16Printable(label),
                             qUtf16Printable(ShownDeviceText(fullDescription())),
                             qUtf16Printable(DriveKinds::name(kind)));
}
