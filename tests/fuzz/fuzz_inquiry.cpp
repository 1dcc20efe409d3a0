// The INQUIRY answer of an unknown device, any length and any bytes, read into a drive's record
// and formatted as the picker and the report show it.
#include "FuzzCheck.h"

#include "config/DeviceText.h"
#include "drives/DriveInfo.h"

namespace {

// A field is the device's bytes at its place, up to the first zero byte or its full width.
void checkField(const QByteArray &field, const QByteArray &inquiry, qsizetype offset,
                qsizetype width)
{
    const QByteArray bytes = inquiry.mid(offset, width);
    fuzzCheck(bytes.startsWith(field) && !field.contains('\0') &&
                  (field.size() == bytes.size() || bytes.at(field.size()) == '\0'),
              "an INQUIRY field is the device's bytes up to a zero byte");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray inquiry = fuzzBytes(data, size);
    DriveInfo drive;
    drive.FillFromInquiry("/media/stick/", inquiry, QStringLiteral("STICK"));
    checkField(drive.vendor, inquiry, 8, 8);
    checkField(drive.product, inquiry, 16, 16);
    checkField(drive.revision, inquiry, 32, 4);
    checkField(drive.vendorSpecific, inquiry, 36, 20);
    fuzzCheck(
        drive.description() ==
            QString::fromUtf8(drive.vendor + ' ' + drive.revision + ' ' + drive.product).trimmed(),
        "the description is vendor, revision and product, trimmed");
    fuzzCheck(drive.listText().endsWith(QLatin1Char('[') +
                                        ShownDeviceText(drive.fullDescription()) +
                                        QStringLiteral("]    memory stick")),
              "the picker's line ends with the full description as shown, and the kind");
    return 0;
}
