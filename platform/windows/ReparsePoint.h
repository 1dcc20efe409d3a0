#pragma once

#include "platform/FileTree.h"

#include <cstddef>
#include <cstdint>

// What the walk makes of an entry that is a reparse point, decided from the entry's attributes
// and its reparse data (the REPARSE_DATA_BUFFER that FSCTL_GET_REPARSE_POINT gives, tag first).
// Plain bytes in, no system call: it builds and is tested on any system.
namespace ReparsePoint {

enum class Treatment : unsigned char {
    // A file system of its own shows there: a volume mounted on the folder, or a folder whose
    // contents a provider serves from elsewhere on demand (a cloud placeholder not yet on this
    // computer, which listing would fetch). Neither entered nor removed, told as another mount.
    OtherFileSystem,
    // It names another entry (a junction, a symbolic link, a WSL link): never followed, and
    // removed only as the link it is.
    Link,
    // The entry itself, stored in a way of its own (deduplicated, compressed, a cloud file or
    // folder, a socket): a file or a folder like any other.
    Entry,
    // Data too short to hold its tag, or a mount point's data that makes no sense: it may be a
    // volume, so it is left as it is and told as an entry that could not be examined.
    Unknown,
};

// attributes: the entry's FILE_ATTRIBUTE_* bits; data: its reparse data, size bytes of it.
Treatment treatmentOf(std::uint32_t attributes, const unsigned char *data, std::size_t size);

// How the listing shows the entry to the walk. A mount goes as a folder: the walk asks to enter
// it and learns from the refusal that it is another mount, as on a system where the listing
// cannot tell mounts.
FileTree::EntryKind listedKind(Treatment treatment, std::uint32_t attributes);

// The system code of a refusal to enter or remove another file system
// (ERROR_MOUNT_POINT_NOT_RESOLVED), and of reparse data that makes no sense
// (ERROR_INVALID_REPARSE_DATA).
constexpr int otherFileSystemCode = 649;
constexpr int invalidDataCode = 4392;

} // namespace ReparsePoint
