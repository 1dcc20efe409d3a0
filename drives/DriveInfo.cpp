#include "drives/DriveInfo.h"

#include "platform/Volume.h"

namespace {

// A field's text ends at its first zero byte, or at its full width.
QByteArray inquiryField(const QByteArray &inquiry, qsizetype offset, qsizetype width)
{
    const QByteArray bytes = inquiry.mid(offset, width);
    const qsizetype end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace

void DriveInfo::FillFromInquiry(const QString &mountPoint, const QByteArray &inquiry)
{
    drive = mountPoint;
    vendor = inquiryField(inquiry, 8, 8);
    product = inquiryField(inquiry, 16, 16);
    revision = inquiryField(inquiry, 32, 4);
    vendorSpecific = inquiryField(inquiry, 36, 20);
    label = Volume::label(mountPoint);
}

QString DriveInfo::rootPath() const
{
    return drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
}

QString DriveInfo::description() const
{
    return QString::asprintf("%s %s %s", vendor.constData(), revision.constData(),
                             product.constData());
}

QString DriveInfo::fullDescription() const
{
    if (vendorSpecific.isEmpty())
        return description();
    return QString::asprintf("%s %s%s %s", vendor.constData(), revision.constData(),
                             vendorSpecific.constData(), product.constData());
}

QString DriveInfo::listText() const
{
    return QString::asprintf("%ls %ls    [%ls]", qUtf16Printable(rootPath()),
                             qUtf16Printable(label), qUtf16Printable(fullDescription()));
}
