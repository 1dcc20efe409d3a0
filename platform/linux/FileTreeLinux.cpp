#include "platform/FileTree.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <iterator>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
constexpr long readerBufferSize = long{64} * 1024;
// The inode number of an ext2/3/4 volume's root folder.
constexpr ino_t extRootInode = 2;

// Set once openat2 turned out to be missing (kernels before 5.6) or refused by a sandbox.
std::atomic_bool openat2Unusable{false};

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

// The mount a descriptor is on, where the system says: statx (Linux 5.8), else the
// descriptor's entry in /proc (Linux 3.15).
std::optional<quint64> mountIdOf(int fd)
{
    struct statx status;
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MNT_ID, &status) == 0 &&
        (status.stx_mask & STATX_MNT_ID))
        return status.stx_mnt_id;
    char path[48];
    (void)std::snprintf(path, sizeof path, "/proc/self/fdinfo/%d", fd); // any int fits
    FILE *info = std::fopen(path, "re");
    if (!info)
        return std::nullopt;
    std::optional<quint64> id;
    char line[256];
    while (!id && std::fgets(line, sizeof line, info))
        if (std::strncmp(line, "mnt_id:", 7) == 0)
            id = std::strtoull(line + 7, nullptr, 10);
    (void)std::fclose(info); // only read: nothing to lose
    return id;
}

// Whether two open folders are on the same mount; by their devices where the system names
// no mount.
bool sameMount(int a, int b)
{
    const std::optional<quint64> mountA = mountIdOf(a);
    const std::optional<quint64> mountB = mountIdOf(b);
    if (mountA && mountB)
        return *mountA == *mountB;
    struct stat statusA, statusB;
    return ::fstat(a, &statusA) == 0 && ::fstat(b, &statusB) == 0 &&
           statusA.st_dev == statusB.st_dev;
}

// Opens a folder inside a folder as openat2 with RESOLVE_NO_XDEV does, where openat2 is
// not to be had: the open itself never follows a link at the name, and a mount crossed there
// is told by comparing the mounts afterwards.
int openChildWithoutOpenat2(int parent, const char *name)
{
    const int fd = ::openat(parent, name, folderFlags | O_NOFOLLOW);
    if (fd < 0 || sameMount(parent, fd))
        return fd;
    ::close(fd);
    errno = EXDEV;
    return -1;
}

// The process's table of descriptors, opened once: looking a descriptor up in it costs half
// of going through "/proc/self/fd/N" each time.
int descriptorTable()
{
    static const int table = ::open("/proc/self/fd", folderFlags);
    return table;
}

// Where the system finds an open folder now, or empty when it cannot say.
QByteArray pathOfDescriptor(int fd)
{
    char name[16];
    (void)std::snprintf(name, sizeof name, "%d", fd); // any int fits
    char path[PATH_MAX];
    const ssize_t length = ::readlinkat(descriptorTable(), name, path, sizeof path);
    if (length <= 0 || length >= ssize_t(sizeof path) || path[0] != '/')
        return {};
    return QByteArray(path, int(length));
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

bool Status::isOtherMount() const
{
    return code == EXDEV;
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
    // RESOLVE_NO_XDEV refuses every mount crossing, bind mounts of the same file system
    // included, at no cost beyond the open itself.
    int fd = -1;
    if (!openat2Unusable.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = folderFlags | O_NOFOLLOW;
        how.resolve = RESOLVE_NO_XDEV;
        fd = int(::syscall(SYS_openat2, descriptor(handle), name, &how, sizeof how));
    }
    // A missing call says ENOSYS; a sandbox that refuses calls it does not know says ENOSYS
    // or EPERM. The plain open then decides: when it works, openat2 is not asked again.
    if (fd < 0 && (openat2Unusable || errno == ENOSYS || errno == EPERM)) {
        fd = openChildWithoutOpenat2(descriptor(handle), name);
        if (fd >= 0 || errno != EPERM)
            openat2Unusable = true;
    }
    if (status)
        *status = statusOf(fd < 0 ? -1 : 0);
    return Folder(fd);
}

Folder Folder::parent() const
{
    return child("..");
}

// O_PATH opens a folder without reading it: only its identity is asked.
Status Folder::climb(const std::function<bool(const Identity &)> &found) const
{
    std::optional<Identity> belowIdentity = identity();
    if (!belowIdentity)
        return statusOf(-1);
    Folder above; // the folder reached last, from which the climb goes on
    int below = descriptor(handle);
    for (;;) {
        const int fd = ::openat(below, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return statusOf(-1);
        above = Folder(fd);
        below = fd;
        const std::optional<Identity> aboveIdentity = above.identity();
        if (!aboveIdentity)
            return statusOf(-1);
        if (*aboveIdentity == *belowIdentity || found(*aboveIdentity)) // the root is its own parent
            return {};
        belowIdentity = aboveIdentity;
    }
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

QByteArray Folder::currentPath() const
{
    return pathOfDescriptor(descriptor(handle));
}

bool Folder::mayHoldInnerVolumes() const
{
    constexpr decltype(statfs::f_type) bcachefsMagic = 0xca451a4e;
    struct statfs volume;
    return ::fstatfs(descriptor(handle), &volume) != 0 || volume.f_type == BTRFS_SUPER_MAGIC ||
           volume.f_type == bcachefsMagic;
}

bool Folder::mayShowFolderLoops() const
{
    // The file systems drives and disks carry, and tmpfs: their folders' numbers are the
    // kernel's own, and it never lets a folder appear in a second place.
    constexpr decltype(statfs::f_type) ntfs3Magic = 0x7366746e;
    constexpr decltype(statfs::f_type) hfsPlusMagic = 0x482b;
    static constexpr decltype(statfs::f_type) kernelTrees[] = {
        EXT4_SUPER_MAGIC, MSDOS_SUPER_MAGIC, EXFAT_SUPER_MAGIC, ntfs3Magic,
        hfsPlusMagic,     BTRFS_SUPER_MAGIC, XFS_SUPER_MAGIC,   F2FS_SUPER_MAGIC,
        UDF_SUPER_MAGIC,  ISOFS_SUPER_MAGIC, TMPFS_MAGIC};
    struct statfs volume;
    return ::fstatfs(descriptor(handle), &volume) != 0 ||
           std::find(std::begin(kernelTrees), std::end(kernelTrees), volume.f_type) ==
               std::end(kernelTrees);
}

bool Folder::isKeptBySystem(const char *name) const
{
    struct statfs volume;
    struct stat folder;
    return std::strcmp(name, "lost+found") == 0 && ::fstatfs(descriptor(handle), &volume) == 0 &&
           volume.f_type == EXT4_SUPER_MAGIC && ::fstat(descriptor(handle), &folder) == 0 &&
           folder.st_ino == extRootInode;
}

std::optional<EntrySpace> Folder::entrySpace(const char *name) const
{
    struct stat status;
    if (::fstatat(descriptor(handle), name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    // A folder's further links are its own "." and its sub-folders' "..": never other names.
    const bool lastName = S_ISDIR(status.st_mode) || status.st_nlink <= 1;
    return EntrySpace{qint64(status.st_size), lastName ? qint64(status.st_blocks) * 512 : 0};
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

FolderReader::FolderReader(const std::atomic_bool &stopRequested)
    : stopRequested(stopRequested)
    , state(std::make_unique<State>())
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
        if (stopped())
            return false;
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
            if (stopped())
                return false;
            struct stat status;
            if (::fstatat(s.fd, record->name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
                entry.kind = kindOfMode(status.st_mode);
            } else if (errno == ENOENT) {
                continue; // gone since the listing
            } else {
                entry.kind = EntryKind::Unexamined;
                entry.failure = Status::fromSystemCode(errno);
            }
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

bool isWithin(const QByteArray &path, const QByteArray &ancestor)
{
    return path.startsWith(ancestor) && (path.size() == ancestor.size() || ancestor.endsWith('/') ||
                                         path.at(ancestor.size()) == '/');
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
