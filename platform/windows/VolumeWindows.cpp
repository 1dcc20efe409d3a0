#include "platform/Volume.h"

#include <QDir>

#include <string>
#include <windows.h>

namespace {

// The path in Windows form with a final backslash, as the volume calls want a folder.
std::wstring folderPath(const QString &path)
{
    QString native = QDir::toNativeSeparators(path);
    if (!native.endsWith(QLatin1Char('\\')))
        native += QLatin1Char('\\');
    return native.toStdWString();
}

// The root of the volume that holds the folder: "E:\", or the folder a volume is mounted on.
std::wstring volumeRoot(const std::wstring &folder)
{
    // The root is never longer than the path it was found from.
    std::wstring root(folder.size() + 1, L'\0');
    if (!GetVolumePathNameW(folder.c_str(), root.data(), DWORD(root.size())))
        return {};
    root.resize(wcslen(root.c_str()));
    return root;
}

} // namespace

namespace Volume {

bool isMountPoint(const QString &path)
{
    const std::wstring folder = folderPath(path);
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    const std::wstring root = volumeRoot(folder);
    return !root.empty() && CompareStringOrdinal(root.c_str(), int(root.size()), folder.c_str(),
                                                 int(folder.size()), TRUE) == CSTR_EQUAL;
}

std::optional<qint64> bytesAvailable(const QString &path)
{
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(folderPath(path).c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return qint64(available.QuadPart);
}

QString label(const QString &mountPoint)
{
    wchar_t name[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(folderPath(mountPoint).c_str(), name, MAX_PATH + 1, nullptr, nullptr,
                               nullptr, nullptr, 0))
        return {};
    return QString::fromWCharArray(name);
}

} // namespace Volume
