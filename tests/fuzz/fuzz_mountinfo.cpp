// Lines of /proc/self/mountinfo: any line, and well-formed lines whose mount point and volume
// folder hold any bytes, escaped as the kernel escapes them.
#include "FuzzCheck.h"

#include "platform/linux/MountTable.h"

namespace {

// The kernel writes blank, tab, line feed and backslash in a path as a backslash and three octal
// digits.
QByteArray escapedAsTheKernelDoes(const QByteArray &path)
{
    QByteArray text;
    for (const char c : path) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            text +=
                '\\' + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
        else
            text += c;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest = fuzzBytes(data + 1, size - 1);
    if (data[0] & 1) {
        // The kernel writes both paths from the root, and a path never holds a zero byte: the
        // first one ends the mount point, the rest is the volume folder.
        const qsizetype zero = rest.indexOf('\0');
        const QByteArray mountPoint = '/' + (zero < 0 ? rest : rest.left(zero));
        QByteArray folder = '/' + (zero < 0 ? QByteArray() : rest.mid(zero + 1));
        folder.replace('\0', "");
        const QByteArray line = "36 25 8:17 " + escapedAsTheKernelDoes(folder) + ' ' +
                                escapedAsTheKernelDoes(mountPoint) +
                                " rw,nosuid shared:1 - ext4 /dev/sdb1 rw";
        const auto entry = MountTable::parseMountLine(line);
        fuzzCheck(entry.has_value(), "a well-formed line is read");
        fuzzCheck(entry->mountPoint == mountPoint && entry->volumeFolder == folder,
                  "the paths come back byte for byte");
        fuzzCheck(entry->deviceNumber == QLatin1String("8:17") &&
                      entry->source == QLatin1String("/dev/sdb1"),
                  "the device number and the source are read");
    } else {
        const auto entry = MountTable::parseMountLine(rest);
        fuzzCheck(!entry || entry->mountPoint.size() <= rest.size(),
                  "unescaping never makes a path longer");
    }
    return 0;
}
