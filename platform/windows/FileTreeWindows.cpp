// Folders as Windows handles. Entries are opened by NtCreateFile relative to their folder's
// handle, always with FILE_OPEN_REPARSE_POINT: a junction or symbolic link is opened (and
// removed) as itself and never followed. A reparse point's own data says what it is (see
// ReparsePoint.h): a volume mounted on a folder is neither entered nor removed. Names travel as
// WTF-8 (see WideText.h).

// For FileDispositionInfoEx (Windows 10 1809); older systems take the plain mark.
#define _WIN32_WINNT 0x0A000006

#include "platform/FileTree.h"
#include "platform/windows/ReparsePoint.h"
#include "platform/windows/WideText.h"

#include <QDir>

#include <windows.h>
#include <winternl.h>

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

constexpr ULONG shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr ACCESS_MASK folderAccess = FILE_LIST_DIRECTORY | FILE_TRAVERSE | FILE_READ_ATTRIBUTES;
constexpr DWORD readerBufferSize = 64 * 1024;
// Error codes that mingw-w64's headers lack.
constexpr DWORD errorDirectoryNotSupported = 336; // ERROR_DIRECTORY_NOT_SUPPORTED
constexpr DWORD errorStoppedOnSymlink = 681;      // ERROR_STOPPED_ON_SYMLINK

HANDLE systemHandle(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t folderHandle(HANDLE handle)
{
    return reinterpret_cast<std::intptr_t>(handle);
}

FileTree::Status statusOf(DWORD code)
{
    return FileTree::Status::fromSystemCode(int(code));
}

void setStatus(FileTree::Status *status, DWORD code)
{
    if (status)
        *status = statusOf(code);
}

// Opens an entry of a folder by its exact name, never through a reparse point. On failure the
// handle is INVALID_HANDLE_VALUE and the result says why.
DWORD openEntry(HANDLE folder, const char *name, ACCESS_MASK access, ULONG options, HANDLE *entry)
{
    *entry = INVALID_HANDLE_VALUE;
    // A listed name never holds a separator; anything else could reach outside the folder.
    if (!*name || std::strpbrk(name, "\\/"))
        return ERROR_INVALID_NAME;
    std::wstring wide = wideFromWtf8(name, std::strlen(name));
    UNICODE_STRING objectName;
    objectName.Buffer = wide.data();
    objectName.Length = USHORT(wide.size() * sizeof(wchar_t));
    objectName.MaximumLength = objectName.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &objectName, 0, folder, nullptr);
    IO_STATUS_BLOCK io;
    HANDLE opened = nullptr;
    const NTSTATUS status = NtCreateFile(&opened, access | SYNCHRONIZE, &attributes, &io, nullptr,
                                         0, shareAll, FILE_OPEN,
                                         options | FILE_SYNCHRONOUS_IO_NONALERT |
                                             FILE_OPEN_REPARSE_POINT | FILE_OPEN_FOR_BACKUP_INTENT,
                                         nullptr, 0);
    if (status < 0)
        return RtlNtStatusToDosError(status);
    *entry = opened;
    return ERROR_SUCCESS;
}

// Closes the handle when it goes.
struct OwnedHandle
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    OwnedHandle() = default;
    // One owner only: a copy would close the handle twice.
    OwnedHandle(const OwnedHandle &) = delete;
    OwnedHandle &operator=(const OwnedHandle &) = delete;
    ~OwnedHandle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

std::optional<FILE_ATTRIBUTE_TAG_INFO> attributesOf(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO info;
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info))
        return std::nullopt;
    return info;
}

// What an open entry takes on its volume: a compressed or sparse file what its compressed size
// says (the figure of GetCompressedFileSize), anything else its allocation size.
qint64 allocatedSize(HANDLE entry, const FILE_STANDARD_INFO &standard)
{
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> attributes = attributesOf(entry);
    FILE_COMPRESSION_INFO compression;
    if (attributes &&
        (attributes->FileAttributes & (FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_SPARSE_FILE)) &&
        GetFileInformationByHandleEx(entry, FileCompressionInfo, &compression, sizeof compression))
        return qint64(compression.CompressedFileSize.QuadPart);
    return qint64(standard.AllocationSize.QuadPart);
}

// What an open reparse point is, from its own data.
DWORD readTreatment(HANDLE entry, DWORD attributes, ReparsePoint::Treatment *treatment)
{
    std::vector<unsigned char> data(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD size = 0;
    if (!DeviceIoControl(entry, FSCTL_GET_REPARSE_POINT, nullptr, 0, data.data(),
                         DWORD(data.size()), &size, nullptr))
        return GetLastError();
    *treatment = ReparsePoint::treatmentOf(attributes, data.data(), size);
    return ERROR_SUCCESS;
}

// Why an open reparse point may not be entered (entering) or removed: another file system
// shows there, its data cannot rule that out, or, to enter it, it is a link.
DWORD refusalFor(HANDLE entry, DWORD attributes, bool entering)
{
    ReparsePoint::Treatment treatment;
    if (const DWORD error = readTreatment(entry, attributes, &treatment))
        return error;
    switch (treatment) {
    case ReparsePoint::Treatment::OtherFileSystem:
        return ReparsePoint::otherFileSystemCode;
    case ReparsePoint::Treatment::Unknown:
        return ReparsePoint::invalidDataCode;
    case ReparsePoint::Treatment::Link:
        return entering ? errorStoppedOnSymlink : ERROR_SUCCESS;
    case ReparsePoint::Treatment::Entry:
        break;
    }
    return ERROR_SUCCESS;
}

// Marks an opened entry for removal, which happens when its handle closes. A read-only file
// refuses, as it does every removal: its attribute is left as its owner set it.
DWORD markForRemoval(HANDLE handle)
{
    FILE_DISPOSITION_INFO_EX removal{FILE_DISPOSITION_FLAG_DELETE |
                                     FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
    if (SetFileInformationByHandle(handle, FileDispositionInfoEx, &removal, sizeof removal))
        return ERROR_SUCCESS;
    const DWORD error = GetLastError();
    if (error != ERROR_INVALID_PARAMETER && error != ERROR_INVALID_FUNCTION &&
        error != ERROR_NOT_SUPPORTED)
        return error;
    // Systems before Windows 10 1809 know only the plain mark.
    FILE_DISPOSITION_INFO plain{TRUE};
    if (!SetFileInformationByHandle(handle, FileDispositionInfo, &plain, sizeof plain))
        return GetLastError();
    return ERROR_SUCCESS;
}

DWORD removeEntry(HANDLE folder, const char *name, bool isFolder)
{
    OwnedHandle entry;
    const DWORD opened = openEntry(folder, name, DELETE | FILE_READ_ATTRIBUTES,
                                   isFolder ? FILE_DIRECTORY_FILE : 0, &entry.handle);
    if (opened != ERROR_SUCCESS)
        return opened;
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = attributesOf(entry.handle);
    if (!info)
        return GetLastError();
    // Checked again at the last moment: the name may have become a mount point since it was
    // listed, and removing that would take the volume out of its place.
    if (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        if (const DWORD refused = refusalFor(entry.handle, info->FileAttributes, false))
            return refused;
    const bool realFolder = (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                            !(info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (realFolder && !isFolder)
        return errorDirectoryNotSupported;
    return markForRemoval(entry.handle);
}

// A path in the form that lifts the MAX_PATH limit: absolute, with "\\?\" in front.
std::wstring extendedPath(const std::wstring &path)
{
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), needed, full.data(), nullptr));
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        return full;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

// Where the system finds the open folder now, as a "\\?\" path.
std::wstring pathOfHandle(HANDLE handle)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), DWORD(path.size()),
                                                       FILE_NAME_NORMALIZED);
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(length);
    }
}

// The folder holding the one at a "\\?\" path as the system gives it: "\\?\C:\a" is held by
// "\\?\C:\", "\\?\UNC\server\share\a" by "\\?\UNC\server\share\". Empty for a volume's or a
// share's root.
std::wstring parentPath(const std::wstring &path)
{
    // The root ends with the separator after "C:" (or a volume's GUID name), or after a share.
    const std::wstring unc = L"\\\\?\\UNC\\";
    const bool isShare = path.rfind(unc, 0) == 0;
    std::size_t root = path.find(L'\\', isShare ? unc.size() : 4);
    if (isShare && root != std::wstring::npos)
        root = path.find(L'\\', root + 1);
    if (root == std::wstring::npos || root + 1 >= path.size())
        return {};
    const std::size_t separator = path.find_last_of(L'\\');
    return path.substr(0, separator == root ? root + 1 : separator);
}

// A folder handle from a path; a link there is followed unless told otherwise.
HANDLE openFolderAt(const std::wstring &path, ACCESS_MASK access, DWORD flags, DWORD *error)
{
    const HANDLE handle = CreateFileW(path.c_str(), access | SYNCHRONIZE, shareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = GetLastError();
        return handle;
    }
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = attributesOf(handle);
    if (!info || !(info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        *error = ERROR_DIRECTORY;
        return INVALID_HANDLE_VALUE;
    }
    *error = ERROR_SUCCESS;
    return handle;
}

// The folder where the volume holding path is mounted, with its final backslash.
std::wstring volumeRootOf(const std::wstring &path)
{
    std::wstring root(path.size() + 2, L'\0');
    if (!GetVolumePathNameW(path.c_str(), root.data(), DWORD(root.size())))
        return {};
    root.resize(std::wcslen(root.c_str()));
    return root;
}

bool isDotOrDotDot(const wchar_t *name, std::size_t length)
{
    return name[0] == L'.' && (length == 1 || (length == 2 && name[1] == L'.'));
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
    // ERROR_DIRECTORY and ERROR_STOPPED_ON_SYMLINK: the folder that was listed has been
    // replaced by a file or a link; ERROR_NOT_A_REPARSE_POINT: a listed reparse point by
    // something else.
    return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND ||
           code == ERROR_DIRECTORY || code == errorStoppedOnSymlink ||
           code == ERROR_DELETE_PENDING || code == ERROR_NOT_A_REPARSE_POINT;
}

bool Status::isReadOnlyVolume() const
{
    return code == ERROR_WRITE_PROTECT;
}

bool Status::isOtherMount() const
{
    // Another volume shows inside a folder only as a mount point, a reparse point, which
    // Folder::child() refuses with this code (and so does a cloud folder whose contents are
    // not here).
    return code == ReparsePoint::otherFileSystemCode;
}

QString Status::text() const
{
    wchar_t *message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, DWORD(code), 0, reinterpret_cast<wchar_t *>(&message), 0, nullptr);
    QString text = length ? QString::fromWCharArray(message, int(length)).trimmed()
                          : QStringLiteral("error %1").arg(code);
    LocalFree(message);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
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
    DWORD error = ERROR_SUCCESS;
    const HANDLE handle = openFolderAt(extendedPath(wideFromWtf8(path)), folderAccess, 0, &error);
    setStatus(status, error);
    return Folder(folderHandle(handle));
}

Folder Folder::child(const char *name, Status *status) const
{
    HANDLE opened;
    DWORD error = openEntry(systemHandle(handle), name, folderAccess, FILE_DIRECTORY_FILE, &opened);
    if (error == ERROR_SUCCESS) {
        const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = attributesOf(opened);
        if (!info)
            error = GetLastError();
        else if (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            error = refusalFor(opened, info->FileAttributes, true);
        if (error != ERROR_SUCCESS) {
            CloseHandle(opened);
            opened = INVALID_HANDLE_VALUE;
        }
    }
    setStatus(status, error);
    return Folder(folderHandle(opened));
}

Folder Folder::parent() const
{
    const std::wstring path = parentPath(pathOfHandle(systemHandle(handle)));
    if (path.empty())
        return Folder();
    DWORD error;
    return Folder(
        folderHandle(openFolderAt(path, folderAccess, FILE_FLAG_OPEN_REPARSE_POINT, &error)));
}

// Each folder above is opened by the path the system gives for this one now, for its
// attributes only: a folder the user may not list (C:\Windows\Temp) is still compared.
Status Folder::climb(const std::function<bool(const Identity &)> &found) const
{
    std::wstring path = pathOfHandle(systemHandle(handle));
    if (path.empty())
        return statusOf(GetLastError());
    for (path = parentPath(path); !path.empty(); path = parentPath(path)) {
        DWORD error;
        const Folder above(folderHandle(
            openFolderAt(path, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT, &error)));
        if (!above.isOpen())
            return statusOf(error);
        const std::optional<Identity> aboveIdentity = above.identity();
        if (!aboveIdentity)
            return statusOf(GetLastError());
        if (found(*aboveIdentity))
            break;
    }
    return {};
}

QByteArray Folder::currentPath() const
{
    const std::wstring path = pathOfHandle(systemHandle(handle));
    return wtf8FromWide(path);
}

bool Folder::mayHoldInnerVolumes() const
{
    return false; // another volume shows only through a mount point, which is never entered
}

bool Folder::mayShowFolderLoops() const
{
    return true; // network shares and file system drivers of others number their own folders
}

bool Folder::isKeptBySystem(const char *name) const
{
    // Windows keeps these at the root of every volume it writes to, readable by the system only.
    if (QString::compare(QString::fromUtf8(name), QLatin1String("System Volume Information"),
                         Qt::CaseInsensitive) != 0 &&
        QString::compare(QString::fromUtf8(name), QLatin1String("$RECYCLE.BIN"),
                         Qt::CaseInsensitive) != 0)
        return false;
    std::wstring path = pathOfHandle(systemHandle(handle));
    if (path.empty())
        return false;
    if (path.back() != L'\\')
        path.push_back(L'\\');
    return volumeRootOf(path) == path;
}

void Folder::close()
{
    if (isOpen())
        CloseHandle(systemHandle(handle));
    handle = closedHandle;
}

// The 128-bit file ID where the file system gives one (ReFS reuses the 64-bit index of
// another file); the 64-bit index elsewhere (FAT). A volume answers the same way every time.
std::optional<Identity> Folder::identity() const
{
    FILE_ID_INFO id;
    if (GetFileInformationByHandleEx(systemHandle(handle), FileIdInfo, &id, sizeof id)) {
        Identity identity{id.VolumeSerialNumber};
        static_assert(sizeof id.FileId.Identifier == 2 * sizeof(quint64));
        std::memcpy(&identity.object, id.FileId.Identifier, sizeof identity.object);
        std::memcpy(&identity.objectHigh, id.FileId.Identifier + sizeof identity.object,
                    sizeof identity.objectHigh);
        return identity;
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(systemHandle(handle), &info))
        return std::nullopt;
    return Identity{info.dwVolumeSerialNumber,
                    (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

std::optional<EntrySpace> Folder::entrySpace(const char *name) const
{
    OwnedHandle entry;
    FILE_STANDARD_INFO info;
    if (openEntry(systemHandle(handle), name, FILE_READ_ATTRIBUTES, 0, &entry.handle) !=
            ERROR_SUCCESS ||
        !GetFileInformationByHandleEx(entry.handle, FileStandardInfo, &info, sizeof info))
        return std::nullopt;
    const bool lastName = info.Directory || info.NumberOfLinks <= 1;
    return EntrySpace{qint64(info.EndOfFile.QuadPart),
                      lastName ? allocatedSize(entry.handle, info) : 0};
}

bool Folder::linksToFolder(const char *name) const
{
    // A junction or a folder's symbolic link is a folder entry that is a reparse point.
    OwnedHandle entry;
    if (openEntry(systemHandle(handle), name, FILE_READ_ATTRIBUTES, 0, &entry.handle) !=
        ERROR_SUCCESS)
        return false;
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> info = attributesOf(entry.handle);
    const DWORD folderLink = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    return info && (info->FileAttributes & folderLink) == folderLink;
}

Status Folder::removeFile(const char *name) const
{
    return statusOf(removeEntry(systemHandle(handle), name, false));
}

Status Folder::removeFolder(const char *name) const
{
    return statusOf(removeEntry(systemHandle(handle), name, true));
}

std::optional<qint64> Folder::bytesAvailable() const
{
    FILE_FS_SIZE_INFORMATION size;
    IO_STATUS_BLOCK io;
    if (NtQueryVolumeInformationFile(systemHandle(handle), &io, &size, sizeof size,
                                     FileFsSizeInformation) < 0)
        return std::nullopt;
    return qint64(size.AvailableAllocationUnits.QuadPart) * size.SectorsPerAllocationUnit *
           size.BytesPerSector;
}

void Folder::flushVolume() const
{
    // The volume's device is its GUID name without the final backslash. Opening it needs
    // rights a user does not always have; then the cache is left to the system.
    const std::wstring path = pathOfHandle(systemHandle(handle));
    const std::wstring root = path.empty() ? std::wstring() : volumeRootOf(path);
    wchar_t volume[MAX_PATH] = {};
    if (root.empty() || !GetVolumeNameForVolumeMountPointW(root.c_str(), volume, MAX_PATH))
        return;
    std::wstring device(volume);
    if (!device.empty() && device.back() == L'\\')
        device.pop_back();
    const HANDLE volumeHandle =
        CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (volumeHandle == INVALID_HANDLE_VALUE)
        return;
    FlushFileBuffers(volumeHandle);
    CloseHandle(volumeHandle);
}

struct FolderReader::State
{
    std::unique_ptr<LONGLONG[]> buffer{new LONGLONG[readerBufferSize / sizeof(LONGLONG)]};
    HANDLE folder = INVALID_HANDLE_VALUE;
    bool restart = true;
    const char *current = nullptr;
    DWORD error = ERROR_SUCCESS;
    QByteArray name;

    bool fill()
    {
        if (folder == INVALID_HANDLE_VALUE)
            return false;
        const FILE_INFO_BY_HANDLE_CLASS kind =
            restart ? FileFullDirectoryRestartInfo : FileFullDirectoryInfo;
        restart = false;
        if (GetFileInformationByHandleEx(folder, kind, buffer.get(), readerBufferSize)) {
            current = reinterpret_cast<const char *>(buffer.get());
            return true;
        }
        const DWORD failure = GetLastError();
        error = failure == ERROR_NO_MORE_FILES ? ERROR_SUCCESS : failure;
        folder = INVALID_HANDLE_VALUE;
        return false;
    }

    // Only a reparse point costs this look at its data; false when it is gone meanwhile.
    bool examineReparsePoint(Entry &entry, DWORD attributes) const
    {
        OwnedHandle opened;
        DWORD result = openEntry(folder, entry.name, FILE_READ_ATTRIBUTES, 0, &opened.handle);
        ReparsePoint::Treatment treatment;
        if (result == ERROR_SUCCESS)
            result = readTreatment(opened.handle, attributes, &treatment);
        if (result != ERROR_SUCCESS) {
            entry.kind = EntryKind::Unexamined;
            entry.failure = statusOf(result);
            return !entry.failure.isGone();
        }
        entry.kind = ReparsePoint::listedKind(treatment, attributes);
        if (entry.kind == EntryKind::Unexamined)
            entry.failure = statusOf(ReparsePoint::invalidDataCode);
        return true;
    }
};

FolderReader::FolderReader(const std::atomic_bool &stopRequested)
    : stopRequested(stopRequested)
    , state(std::make_unique<State>())
{}

FolderReader::~FolderReader() = default;

void FolderReader::start(const Folder &folder)
{
    state->folder = systemHandle(folder.handle);
    state->restart = true;
    state->current = nullptr;
    state->error = ERROR_SUCCESS;
}

bool FolderReader::next(Entry &entry)
{
    State &s = *state;
    for (;;) {
        if (stopped())
            return false;
        if (!s.current && !s.fill())
            return false;
        const auto *info = reinterpret_cast<const FILE_FULL_DIR_INFO *>(s.current);
        s.current = info->NextEntryOffset ? s.current + info->NextEntryOffset : nullptr;
        const std::size_t length = info->FileNameLength / sizeof(wchar_t);
        if (isDotOrDotDot(info->FileName, length))
            continue;
        s.name.clear();
        appendWtf8(s.name, info->FileName, length);
        entry.name = s.name.constData();
        entry.length = std::size_t(s.name.size());
        if (info->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            if (stopped())
                return false;
            if (!s.examineReparsePoint(entry, info->FileAttributes))
                continue; // gone since the listing
        } else if (info->FileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            entry.kind = EntryKind::Folder;
        else
            entry.kind = EntryKind::File;
        return true;
    }
}

Status FolderReader::status() const
{
    return statusOf(state->error);
}

QByteArray pathFromText(const QString &text)
{
    return wtf8FromWide(QDir::toNativeSeparators(text).toStdWString());
}

QString textFromPath(const QByteArray &path)
{
    return QString::fromStdWString(wideFromWtf8(path));
}

bool isWithin(const QByteArray &path, const QByteArray &ancestor)
{
    return path.startsWith(ancestor) &&
           (path.size() == ancestor.size() || ancestor.endsWith('\\') ||
            path.at(ancestor.size()) == '\\');
}

QByteArray withFinalSeparator(const QByteArray &path)
{
    return path.endsWith('\\') || path.endsWith('/') ? path : path + '\\';
}

QByteArray systemRoot()
{
    wchar_t windows[MAX_PATH] = {};
    const UINT length = GetSystemWindowsDirectoryW(windows, MAX_PATH);
    if (length < 3 || length >= MAX_PATH)
        return QByteArrayLiteral("C:\\");
    return wtf8FromWide(std::wstring(windows, 3)); // "C:\"
}

} // namespace FileTree
