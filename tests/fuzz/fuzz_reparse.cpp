// Reparse data of a Windows entry, any bytes, decided as the walk decides it and checked against
// a plain reading: a mount point whose substitute name is a volume's root by its GUID name is
// another file system, one whose names do not fit in its data might be one, any other mount
// point and any entry whose tag names another entry is a link; the rest is the entry itself,
// except a folder whose contents are not on this computer.
#include "FuzzCheck.h"

#include "platform/windows/ReparsePoint.h"

#include <QRegularExpression>
#include <QString>
#include <QtEndian>

namespace {

using ReparsePoint::Treatment;

constexpr std::uint32_t directory = 0x10;

Treatment mountPoint(const QByteArray &data)
{
    if (data.size() < 16)
        return Treatment::Unknown;
    const qsizetype end = 8 + qFromLittleEndian<quint16>(data.constData() + 4);
    const qsizetype offset = qFromLittleEndian<quint16>(data.constData() + 8);
    const qsizetype length = qFromLittleEndian<quint16>(data.constData() + 10);
    if (end > data.size() || length == 0 || offset % 2 != 0 || length % 2 != 0 ||
        16 + offset + length > end)
        return Treatment::Unknown;
    QString name;
    for (qsizetype i = 0; i < length; i += 2)
        name += QChar(qFromLittleEndian<quint16>(data.constData() + 16 + offset + i));
    static const QRegularExpression volumeRoot(
        QStringLiteral(R"(^\\[?\\]\?\\volume\{[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\}\\?\z)"),
        QRegularExpression::CaseInsensitiveOption);
    return volumeRoot.match(name).hasMatch() ? Treatment::OtherFileSystem : Treatment::Link;
}

Treatment expected(std::uint32_t attributes, const QByteArray &data)
{
    if (data.size() < 4)
        return Treatment::Unknown;
    const quint32 tag = qFromLittleEndian<quint32>(data.constData());
    if (tag == 0xA0000003)
        return mountPoint(data);
    if (tag & 0x20000000)
        return Treatment::Link;
    const bool notHere = attributes & (0x40000 | 0x400000);
    return (attributes & directory) && notHere ? Treatment::OtherFileSystem : Treatment::Entry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    // A file, a folder, and each of them as a cloud placeholder whose contents are elsewhere.
    for (const std::uint32_t attributes :
         {0x420u, 0x410u, 0x410u | 0x40000u, 0x410u | 0x400000u, 0x420u | 0x400000u}) {
        const Treatment treatment = ReparsePoint::treatmentOf(attributes, data, size);
        fuzzCheck(treatment == expected(attributes, bytes), "the treatment of reparse data");
        const FileTree::EntryKind kind = ReparsePoint::listedKind(treatment, attributes);
        fuzzCheck(kind != FileTree::EntryKind::Folder || treatment != Treatment::Link,
                  "a link is never listed as a folder to enter");
    }
    return 0;
}
