#include "platform/SystemFolders.h"

#include "platform/FileTree.h"
#include "platform/windows/WideText.h"

#include <QDir>

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

using SystemFolders::ProtectedFolder;

// Only a full path counts: "C:dir" or a relative value would name a folder that depends on
// where the program runs.
void addFolder(QList<ProtectedFolder> &folders, const std::wstring &path)
{
    if (QDir::isAbsolutePath(QString::fromStdWString(path)))
        folders.append({wtf8FromWide(path), true});
}

void addKnownFolder(QList<ProtectedFolder> &folders, REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path)))
        addFolder(folders, path);
    CoTaskMemFree(path);
}

void addEnvironmentFolder(QList<ProtectedFolder> &folders, const wchar_t *name)
{
    std::wstring value(MAX_PATH, L'\0');
    DWORD length = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
    }
    if (length > 0 && length < value.size()) {
        value.resize(length);
        addFolder(folders, value);
    }
}

} // namespace

namespace SystemFolders {

// The known folders are what the system itself uses; the environment is read as well, since
// that is where scripts and installers look, and a value set there may differ.
QList<ProtectedFolder> list()
{
    QList<ProtectedFolder> folders{{FileTree::systemRoot(), false}};
    for (const KNOWNFOLDERID &id :
         {FOLDERID_Windows, FOLDERID_ProgramFiles, FOLDERID_ProgramFilesX86,
          FOLDERID_ProgramFilesX64, FOLDERID_ProgramData})
        addKnownFolder(folders, id);
    for (const wchar_t *name :
         {L"SystemRoot", L"ProgramFiles", L"ProgramFiles(x86)", L"ProgramW6432", L"ProgramData"})
        addEnvironmentFolder(folders, name);
    return folders;
}

} // namespace SystemFolders
