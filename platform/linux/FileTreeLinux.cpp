#include "platform/FileTree.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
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

FileTree::Status statusOf(int result)
{
    return FileTree::Status::fromSystemCode(result == 0 ? 0 : errno);
}

int descriptor(std::intptr_t handle)
{
    return int(handle);
}

} // namespace

namespace FileTree {

Status Status::fromSystemCode(int code)
{
    Status status;
    status.code = code;
    return status;
}

bool Status::isGone() const
{
    // ENOTDIR and ELOOP: the folder that was listed has been replaced by a file or a link.
    return code == ENOENT || code == ENOTDIR || code == ELOOP;
}

bool Status::isReadOnlyVolume() const
{
    return code == EROFS;
}

QString Status::text() const
{
    return QString::fromLocal8Bit(std::strerror(code));
}

Folder &Folder::operator=(Folder &&other) noexcept
{
    if (this != &other) {
        close();
        handle = other.handle;
        other.handle = closedHandle;
    }
    return *this;
}

Folder Folder::open(const QByteArray &path, Status *status)
{
    const int fd = ::open(path.constData(), folderFlags);
    if (status)
        *status = statusOf(fd < 0 ? -1 : 0);
    return Folder(fd);
}

Folder Folder::child(const char *name, Status *status) const
{
    const int fd = ::openat(descriptor(handle), name, folderFlags | O_NOFOLLOW);
    if (status)
        *status = statusOf(fd < 0 ? -1 : 0);
    return Folder(fd);
}

Folder Folder::parent() const
{
    return child("..");
}

void Folder::close()
{
    if (isOpen())
        ::close(descriptor(handle));
    handle = closedHandle;
}

std::optional<Identity> Folder::identity() const
{
    struct stat status;
    if (::fstat(descriptor(handle), &status) != 0)
        return std::nullopt;
    return Identity{quint64(status.st_dev), quint64(status.st_ino)};
}

std::optional<quint64> Folder::mount() const
{
    // The mount's own number tells a bind mount of a folder of the same file system apart,
    // which the device number alone does not.
    struct statx status;
    if (::statx(descriptor(handle), "", AT_EMPTY_PATH, STATX_MNT_ID, &status) != 0 ||
        !(status.stx_mask & STATX_MNT_ID))
        return std::nullopt;
    return quint64(status.stx_mnt_id);
}

std::optional<qint64> Folder::entrySize(const char *name) const
{
    struct stat status;
    if (::fstatat(descriptor(handle), name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return qint64(status.st_size);
}

bool Folder::linksToFolder(const char *name) const
{
    struct stat status;
    return ::fstatat(descriptor(handle), name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

Status Folder::removeFile(const char *name) const
{
    return statusOf(::unlinkat(descriptor(handle), name, 0));
}

Status Folder::removeFolder(const char *name) const
{
    return statusOf(::unlinkat(descriptor(handle), name, AT_REMOVEDIR));
}

std::optional<qint64> Folder::bytesAvailable() const
{
    struct statvfs volume;
    if (::fstatvfs(descriptor(handle), &volume) != 0)
        return std::nullopt;
    return qint64(volume.f_bavail * volume.f_frsize);
}

void Folder::flushVolume() const
{
    ::syncfs(descriptor(handle));
}

struct FolderReader::State
{
    std::unique_ptr<char[]> buffer{new char[readerBufferSize]};
    int fd = -1;
    long filled = 0;
    long offset = 0;
    int error = 0;

    bool fill()
    {
        if (fd < 0)
            return false;
        filled = ::syscall(SYS_getdents64, fd, buffer.get(), readerBufferSize);
        offset = 0;
        if (filled > 0)
            return true;
        error = filled < 0 ? errno : 0;
        fd = -1;
        return false;
    }
};

FolderReader::FolderReader()
    : state(std::make_unique<State>())
{}

FolderReader::~FolderReader() = default;

void FolderReader::start(const Folder &folder)
{
    state->fd = descriptor(folder.handle);
    state->filled = state->offset = 0;
    state->error = 0;
}

bool FolderReader::next(Entry &entry)
{
    State &s = *state;
    for (;;) {
        if (s.offset >= s.filled && !s.fill())
            return false;
        const auto *record = reinterpret_cast<const LinuxEntry *>(s.buffer.get() + s.offset);
        s.offset += record->recordLength;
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
            if (::fstatat(s.fd, record->name, &status, AT_SYMLINK_NOFOLLOW) != 0)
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

Status FolderReader::status() const
{
    return Status::fromSystemCode(state->error);
}

QByteArray pathFromText(const QString &text)
{
    return QFile::encodeName(text);
}

QString textFromPath(const QByteArray &path)
{
    return QFile::decodeName(path);
}

QByteArray withFinalSeparator(const QByteArray &path)
{
    return path.endsWith('/') ? path : path + '/';
}

QByteArray systemRoot()
{
    return QByteArrayLiteral("/");
}

} // namespace FileTree
