// What sysfs says of a disk: its removable flag, its INQUIRY data, or its vendor, model and
// revision texts, in any bytes, read through a small sysfs tree of one partitioned disk.
#include "FuzzCheck.h"

#include "drives/DriveInfo.h"
#include "platform/linux/MountTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace {

struct Attribute
{
    const char *path;
    std::optional<QByteArray> text; // absent when the file is missing
};

class SysfsTree
{
public:
    SysfsTree()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("devices/sdb/device"));
        root.mkpath(QStringLiteral("devices/sdb/sdb1"));
        root.mkpath(QStringLiteral("dev/block"));
        write("devices/sdb/sdb1/partition", QByteArray("1\n"));
        QFile::link(QStringLiteral("../../devices/sdb/sdb1"),
                    dir.filePath(QStringLiteral("dev/block/8:17")));
    }

    QString root() const { return dir.path(); }

    void write(const char *path, const std::optional<QByteArray> &text) const
    {
        QFile file(dir.filePath(QString::fromLatin1(path)));
        if (!text) {
            file.remove();
            return;
        }
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      file.write(*text) == text->size(),
                  "the fixture is written");
    }

private:
    QTemporaryDir dir;
};

QByteArray withoutFinalLineFeed(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

// The text a vendor, model or revision file gives a drive's field.
QByteArray fieldFromText(const QByteArray &text, qsizetype width)
{
    const QByteArray field = withoutFinalLineFeed(text).left(width);
    const qsizetype zero = field.indexOf('\0');
    return zero < 0 ? field : field.left(zero);
}

} // namespace

// The input: the removable flag, vendor, model and revision texts separated by zero bytes, then
// the INQUIRY data, which may hold zero bytes itself; a file whose part is missing is absent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const SysfsTree tree;
    std::array<Attribute, 5> attributes = {{{"devices/sdb/removable", {}},
                                            {"devices/sdb/device/vendor", {}},
                                            {"devices/sdb/device/model", {}},
                                            {"devices/sdb/device/rev", {}},
                                            {"devices/sdb/device/inquiry", {}}}};
    const QByteArray input = fuzzBytes(data, size);
    qsizetype at = 0;
    for (std::size_t i = 0; i < attributes.size() && at <= input.size(); ++i) {
        const qsizetype zero = i + 1 < attributes.size() ? input.indexOf('\0', at) : -1;
        const qsizetype end = zero < 0 ? input.size() : zero;
        attributes[i].text = input.mid(at, end - at);
        at = end + 1;
    }
    for (const Attribute &attribute : attributes)
        tree.write(attribute.path, attribute.text);

    const MountTable::MountEntry mount{"/media/stick", "/", QStringLiteral("8:17"),
                                       QStringLiteral("/dev/sdb1")};
    const auto disk = MountTable::DiskLookup(tree.root()).diskOf(mount);
    fuzzCheck(disk.has_value(), "the partition's disk is found");
    fuzzCheck(disk->removable == (attributes[0].text.value_or("").trimmed() == "1"),
              "removable exactly when the flag reads 1");

    const auto &[removable, vendor, model, revision, inquiry] = attributes;
    if (inquiry.text && !inquiry.text->isEmpty()) {
        fuzzCheck(disk->inquiry == *inquiry.text, "the INQUIRY data is taken as it is");
        return 0;
    }
    if (!vendor.text || !model.text || !revision.text) {
        fuzzCheck(disk->inquiry.isEmpty(), "no identification without the three texts");
        return 0;
    }
    DriveInfo drive;
    drive.FillFromInquiry("/media/stick/", disk->inquiry, QString());
    fuzzCheck(drive.vendor == fieldFromText(*vendor.text, 8) &&
                  drive.product == fieldFromText(*model.text, 16) &&
                  drive.revision == fieldFromText(*revision.text, 4) &&
                  drive.vendorSpecific.isEmpty(),
              "the texts become the drive's fields");
    return 0;
}
