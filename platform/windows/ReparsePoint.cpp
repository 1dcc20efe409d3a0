#include "platform/windows/ReparsePoint.h"

namespace ReparsePoint {
namespace {

constexpr std::uint32_t tagMountPoint = 0xA0000003;    // IO_REPARSE_TAG_MOUNT_POINT
constexpr std::uint32_t tagNameSurrogate = 0x20000000; // the entry stands for another one
constexpr std::uint32_t attributeDirectory = 0x10;
// FILE_ATTRIBUTE_RECALL_ON_OPEN and FILE_ATTRIBUTE_RECALL_ON_DATA_ACCESS: what is inside is not
// on this computer, and opening or listing it asks the provider for it.
constexpr std::uint32_t attributesFetchedOnAccess = 0x00040000 | 0x00400000;

// REPARSE_DATA_BUFFER: the tag (4 bytes), the length of the data after this header (2), two
// reserved bytes; for a mount point then the substitute name's offset and length in bytes,
// the print name's offset and length, and the path buffer that those offsets count from.
constexpr std::size_t headerSize = 8;
constexpr std::size_t mountPointNames = 16;

std::uint32_t littleEndian(const unsigned char *bytes, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool isHexDigit(char16_t c)
{
    c = asciiLower(c);
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

// The name, UTF-16 in units code units, is the root of a volume by its GUID name:
// "\??\Volume{GUID}\" as the mount manager writes it (the "\\?\" form and no final backslash
// name the same volume, as does any case).
bool namesVolumeRoot(const unsigned char *name, std::size_t units)
{
    static constexpr char16_t pattern[] = u"\\??\\volume{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}";
    constexpr std::size_t length = sizeof pattern / sizeof *pattern - 1;
    const auto unit = [name](std::size_t i) {
        return char16_t(littleEndian(name + 2 * i, 2));
    };
    if (units != length && !(units == length + 1 && unit(length) == u'\\'))
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const char16_t c = unit(i);
        const bool fits = pattern[i] == u'x' ? isHexDigit(c)
                          : i == 1           ? c == u'?' || c == u'\\'
                                             : asciiLower(c) == pattern[i];
        if (!fits)
            return false;
    }
    return true;
}

// A junction and a volume mount point share their tag; the substitute name tells them apart.
Treatment mountPointTreatment(const unsigned char *data, std::size_t size)
{
    if (size < mountPointNames)
        return Treatment::Unknown;
    const std::size_t end = headerSize + littleEndian(data + 4, 2);
    const std::size_t offset = littleEndian(data + 8, 2);
    const std::size_t length = littleEndian(data + 10, 2);
    if (end > size || end < mountPointNames || length == 0 || offset % 2 != 0 || length % 2 != 0 ||
        offset + length > end - mountPointNames)
        return Treatment::Unknown;
    return namesVolumeRoot(data + mountPointNames + offset, length / 2) ? Treatment::OtherFileSystem
                                                                        : Treatment::Link;
}

} // namespace

Treatment treatmentOf(std::uint32_t attributes, const unsigned char *data, std::size_t size)
{
    if (size < 4)
        return Treatment::Unknown;
    const std::uint32_t tag = littleEndian(data, 4);
    if (tag == tagMountPoint)
        return mountPointTreatment(data, size);
    if (tag & tagNameSurrogate)
        return Treatment::Link;
    if ((attributes & attributeDirectory) && (attributes & attributesFetchedOnAccess))
        return Treatment::OtherFileSystem;
    return Treatment::Entry;
}

FileTree::EntryKind listedKind(Treatment treatment, std::uint32_t attributes)
{
    switch (treatment) {
    case Treatment::OtherFileSystem:
        return FileTree::EntryKind::Folder;
    case Treatment::Link:
        return FileTree::EntryKind::Link;
    case Treatment::Entry:
        break;
    case Treatment::Unknown:
        return FileTree::EntryKind::Unexamined;
    }
    return (attributes & attributeDirectory) != 0 ? FileTree::EntryKind::Folder
                                                  : FileTree::EntryKind::File;
}

} // namespace ReparsePoint
