/*
 * Adds up the space allocated to entries, asking Windows through a handle and other systems
 * through lstat. Either way a link is measured itself. An entry that cannot be read ends the test
 * program instead of lowering the sum.
 */
#include "tests/common/AllocatedSpace.h"

#include <QDir>
#include <QFile>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

std::optional<qint64> allocatedTo(const QString &path)
{
#ifdef Q_OS_WIN
    // In the form that lifts the MAX_PATH limit.
    const QString extended = "\\\\?\\" + QDir::toNativeSeparators(QDir::cleanPath(path));
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder could not be opened, and without
    // FILE_FLAG_OPEN_REPARSE_POINT a link would lead to its target.
    const HANDLE entry =
        CreateFileW(reinterpret_cast<const wchar_t *>(extended.utf16()), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (entry == INVALID_HANDLE_VALUE)
        return std::nullopt;
    FILE_STANDARD_INFO info;
    const bool known = GetFileInformationByHandleEx(entry, FileStandardInfo, &info, sizeof info);
    CloseHandle(entry);
    if (!known)
        return std::nullopt;
    return qint64(info.AllocationSize.QuadPart);
#else
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    // st_blocks counts units of 512 bytes, whatever the file system's block size: 8 blocks are
    // 4096 bytes.
    return qint64(status.st_blocks) * 512;
#endif
}

} // namespace

qint64 allocatedSpace(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        const std::optional<qint64> space = allocatedTo(path);
        // A path that names nothing is a mistake of the test, not a size of 0.
        if (!space)
            qFatal("allocatedSpace: cannot look at %s", qPrintable(path));
        total += *space;
    }
    return total;
}
