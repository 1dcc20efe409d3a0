#include "platform/linux/MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace MountTable {

namespace {

// The mount table escapes blank, tab, line feed and backslash as a backslash and three octal
// digits.
QByteArray unescape(const QByteArray &field)
{
    QByteArray text;
    text.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const auto isOctal = [&](qsizetype at) {
            return at < field.size() && field[at] >= '0' && field[at] <= '7';
        };
        if (field[i] == '\\' && isOctal(i + 1) && isOctal(i + 2) && isOctal(i + 3)) {
            text += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                         (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

} // namespace

// A line of /proc/self/mountinfo: "id parent MAJ:MIN root mountpoint options [tags] - type
// source superoptions".
std::optional<MountEntry> parseMountLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-");
    if (fields.size() < 6 || separator < 6 || separator + 2 >= fields.size())
        return std::nullopt;
    return MountEntry{unescape(fields[4]), unescape(fields[3]), QString::fromLatin1(fields[2]),
                      QFile::decodeName(unescape(fields[separator + 2]))};
}

namespace {

std::optional<QByteArray> readAttribute(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray withoutFinalLineFeed(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// Lays the kernel's vendor, model and revision texts out as INQUIRY data, so that callers
// read both sources alike. A shorter text leaves zero bytes after it; a longer one is cut.
std::optional<QByteArray> inquiryFromFields(const QString &deviceDir)
{
    struct Field
    {
        const char *name;
        qsizetype offset;
        qsizetype width;
    };
    static constexpr Field fields[] = {{"vendor", 8, 8}, {"model", 16, 16}, {"rev", 32, 4}};
    QByteArray inquiry(36, '\0');
    for (const Field &field : fields) {
        const auto text = readAttribute(deviceDir + QLatin1Char('/') + QLatin1String(field.name));
        if (!text)
            return std::nullopt;
        const QByteArray value = withoutFinalLineFeed(*text).left(field.width);
        inquiry.replace(field.offset, value.size(), value);
    }
    return inquiry;
}

QByteArray inquiryOf(const QString &deviceDir)
{
    const auto raw = readAttribute(deviceDir + QStringLiteral("/inquiry"));
    if (raw && !raw->isEmpty())
        return *raw;
    return inquiryFromFields(deviceDir).value_or(QByteArray());
}

// A memory card answers no INQUIRY; its product name ("SD32G") stands in the product field.
QByteArray cardInquiryOf(const QString &deviceDir)
{
    const QByteArray name =
        withoutFinalLineFeed(readAttribute(deviceDir + QStringLiteral("/name")).value_or(""))
            .left(16);
    QByteArray inquiry(36, '\0');
    inquiry.replace(16, name.size(), name);
    return inquiry;
}

bool isMemoryCardDisk(const QString &diskDir)
{
    return QFileInfo(diskDir).fileName().startsWith(QStringLiteral("mmcblk"));
}

// The card's own type: "SD" (or "SD-combo") for an SD card; built-in eMMC storage and the old
// MultiMediaCards, which cannot be told from it, say "MMC".
bool holdsSdCard(const QString &diskDir)
{
    const QByteArray type =
        readAttribute(diskDir + QStringLiteral("/device/type")).value_or("").trimmed();
    return type == "SD" || type == "SD-combo";
}

// True when a device of the USB bus (a port's device or one of its interfaces) is among the
// parents of the disk in the sysfs device tree below devicesRoot.
bool isOnUsb(const QString &diskDir, const QString &devicesRoot)
{
    const QString below = QFileInfo(devicesRoot).canonicalFilePath() + QLatin1Char('/');
    if (below.size() == 1)
        return false;
    for (QString dir = QFileInfo(diskDir).path(); dir.startsWith(below);
         dir = QFileInfo(dir).path()) {
        if (QFileInfo(QFileInfo(dir + QStringLiteral("/subsystem")).symLinkTarget()).fileName() ==
            QLatin1String("usb"))
            return true;
    }
    return false;
}

} // namespace

QList<MountEntry> readMountTable()
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QList<MountEntry> mounts;
    for (const QByteArray &line : table.readAll().split('\n')) {
        if (const auto mount = parseMountLine(line))
            mounts.append(*mount);
    }
    return mounts;
}

bool isStillMounted(const MountEntry &mount)
{
    const QStringList numbers = mount.deviceNumber.split(QLatin1Char(':'));
    struct stat status;
    if (numbers.size() != 2 || ::stat(mount.mountPoint.constData(), &status) != 0)
        return false;
    return status.st_dev == ::makedev(numbers[0].toUInt(), numbers[1].toUInt());
}

DiskLookup::DiskLookup(QString sysfsRoot)
    : sysfsRoot(std::move(sysfsRoot))
{}

QString DiskLookup::defaultSysfsRoot()
{
    const QString root = qEnvironmentVariable("BRISKLO_SYSFS_ROOT");
    return root.isEmpty() ? QStringLiteral("/sys") : root;
}

std::optional<DiskFacts> DiskLookup::diskOf(const MountEntry &mount) const
{
    QString blockDir = QFileInfo(sysfsRoot + QStringLiteral("/dev/block/") + mount.deviceNumber)
                           .canonicalFilePath();
    if (blockDir.isEmpty() && mount.source.startsWith(QStringLiteral("/dev/"))) {
        // File systems such as FUSE ones carry a device number of their own; their source
        // still names the block device.
        const QString device = QFileInfo(mount.source).canonicalFilePath();
        if (device.startsWith(QStringLiteral("/dev/")))
            blockDir = QFileInfo(sysfsRoot + QStringLiteral("/class/block/") +
                                 QFileInfo(device).fileName())
                           .canonicalFilePath();
    }
    if (blockDir.isEmpty())
        return std::nullopt;

    const QString diskDir = QFileInfo::exists(blockDir + QStringLiteral("/partition"))
                                ? QFileInfo(blockDir).path()
                                : blockDir;
    DiskFacts disk;
    disk.removable =
        readAttribute(diskDir + QStringLiteral("/removable")).value_or(QByteArray()).trimmed() ==
        "1";
    if (isMemoryCardDisk(diskDir)) {
        disk.inquiry = cardInquiryOf(diskDir + QStringLiteral("/device"));
        if (holdsSdCard(diskDir))
            disk.connection = RemovableDrives::Connection::MemoryCard;
        return disk;
    }
    disk.inquiry = inquiryOf(diskDir + QStringLiteral("/device"));
    if (isOnUsb(diskDir, sysfsRoot + QStringLiteral("/devices")))
        disk.connection = RemovableDrives::Connection::Usb;
    return disk;
}

} // namespace MountTable
