#include "platform/FileTree.h"

#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr long readerBufferSize = 64 * 1024;

// The record getdents64 fills the buffer with.
struct LinuxEntry
{
    quint64 inode;
    qint64 offset;
    unsigned short recordLength;
    unsigned char type;
    char name[];
};

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

FileTree::EntryKind kindOfMode(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileTree::EntryKind::Folder;
    if (S_ISLNK(mode))
        return FileTree::EntryKind::Link;
    return FileTree::EntryKind::File;
}

} // namespace

namespace FileTree {

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        close();
        handle = other.handle;
        other.handle = -1;
    }
    return *this;
}

Folder Folder::open(const char *path)
{
    return Folder(::open(path, folderFlags));
}

Folder Folder::child(const char *name) const
{
    return Folder(::openat(handle, name, folderFlags | O_NOFOLLOW));
}

Folder Folder::parent() const
{
    return child("..");
}

void Folder::close()
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

std::optional<Identity> Folder::identity() const
{
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return std::nullopt;
    return Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<qint64> Folder::entrySize(const char *name) const
{
    struct stat status;
    if (::fstatat(handle, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return qint64(status.st_size);
}

bool Folder::linksToFolder(const char *name) const
{
    struct stat status;
    return ::fstatat(handle, name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

bool Folder::removeFile(const char *name) const
{
    return ::unlinkat(handle, name, 0) == 0;
}

bool Folder::removeFolder(const char *name) const
{
    return ::unlinkat(handle, name, AT_REMOVEDIR) == 0;
}

FolderReader::FolderReader()
    : buffer(new char[readerBufferSize])
{}

FolderReader::~FolderReader() = default;

void FolderReader::start(const Folder &folder)
{
    handle = folder.handle;
    filled = offset = 0;
}

bool FolderReader::fill()
{
    if (handle < 0)
        return false;
    filled = ::syscall(SYS_getdents64, handle, buffer.get(), readerBufferSize);
    offset = 0;
    if (filled > 0)
        return true;
    handle = -1;
    return false;
}

bool FolderReader::next(Entry &entry)
{
    for (;;) {
        if (offset >= filled && !fill())
            return false;
        const auto *record = reinterpret_cast<const LinuxEntry *>(buffer.get() + offset);
        offset += record->recordLength;
        if (isDotOrDotDot(record->name))
            continue;
        entry.name = record->name;
        entry.length = std::strlen(record->name);
        switch (record->type) {
        case DT_DIR:
            entry.kind = EntryKind::Folder;
            break;
        case DT_LNK:
            entry.kind = EntryKind::Link;
            break;
        case DT_UNKNOWN: {
            struct stat status;
            if (::fstatat(handle, record->name, &status, AT_SYMLINK_NOFOLLOW) != 0)
                continue; // gone since the listing
            entry.kind = kindOfMode(status.st_mode);
            break;
        }
        default:
            entry.kind = EntryKind::File;
        }
        return true;
    }
}

} // namespace FileTree
