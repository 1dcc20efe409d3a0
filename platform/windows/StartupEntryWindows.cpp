// Start at log-on through the value "<name>" in the current user's Run key: the quoted path of
// this executable and "/s". The start-up lists of Task Manager and Settings keep the user's
// refusal of a Run value apart, in Explorer's StartupApproved key: Windows then does not start
// it, so the entry does not count as set, and setting it clears the refusal.
#include "platform/StartupEntry.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <windows.h>

namespace {

const wchar_t runKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t approvalKey[] =
    L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

// The full path of the running executable, however long.
std::wstring executablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The value's text; nothing when it is missing or not a string.
std::optional<std::wstring> runValue(const std::wstring &name)
{
    for (;;) {
        DWORD size = 0;
        if (RegGetValueW(HKEY_CURRENT_USER, runKey, name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                         &size) != ERROR_SUCCESS)
            return std::nullopt;
        std::wstring text(size / sizeof(wchar_t), L'\0');
        const LONG status = RegGetValueW(HKEY_CURRENT_USER, runKey, name.c_str(), RRF_RT_REG_SZ,
                                         nullptr, text.data(), &size);
        if (status == ERROR_MORE_DATA)
            continue; // it grew in between
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        text.resize(wcsnlen(text.c_str(), text.size()));
        return text;
    }
}

// True when text, at least as long as path, begins with path as Windows compares file names:
// ordinally, ignoring case ("c:\program files\..." is "C:\Program Files\...").
bool beginsWithPath(const wchar_t *text, const std::wstring &path)
{
    return CompareStringOrdinal(text, int(path.size()), path.c_str(), int(path.size()), TRUE) ==
           CSTR_EQUAL;
}

// True when the command line's first word, quoted or not, is the executable.
bool startsExecutable(const std::wstring &commandLine, const std::wstring &executable)
{
    const bool quoted = commandLine.rfind(L'"', 0) == 0;
    const std::size_t start = quoted ? 1 : 0;
    if (executable.empty() || commandLine.size() < start + executable.size() ||
        !beginsWithPath(commandLine.c_str() + start, executable))
        return false;
    const std::size_t end = start + executable.size();
    if (quoted)
        return end < commandLine.size() && commandLine[end] == L'"';
    return end == commandLine.size() || commandLine[end] == L' ';
}

// Whether the user turned the value off in a start-up list: its approval's first byte is odd
// (2 and 6 mean on, 3 and 7 off, the rest of the value is when the user chose).
bool refusedAtStartup(const std::wstring &name)
{
    BYTE approval[12] = {};
    DWORD size = sizeof approval;
    const LONG status = RegGetValueW(HKEY_CURRENT_USER, approvalKey, name.c_str(),
                                     RRF_RT_REG_BINARY, nullptr, approval, &size);
    return (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && size > 0 &&
           (approval[0] & 1) != 0;
}

} // namespace

bool IsStartupEntrySet(const QString &name)
{
    const std::optional<std::wstring> commandLine = runValue(name.toStdWString());
    return commandLine && startsExecutable(*commandLine, executablePath()) &&
           !refusedAtStartup(name.toStdWString());
}

void SetStartupEntry(const QString &name)
{
    const std::wstring executable = executablePath();
    if (executable.empty())
        return;
    const std::wstring commandLine = L'"' + executable + L"\" /s";
    RegSetKeyValueW(HKEY_CURRENT_USER, runKey, name.toStdWString().c_str(), REG_SZ,
                    commandLine.c_str(), DWORD((commandLine.size() + 1) * sizeof(wchar_t)));
    // The user asks for it here: a refusal made in a start-up list goes.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, approvalKey, name.toStdWString().c_str());
}

void RemoveStartupEntry(const QString &name)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, name.toStdWString().c_str());
}

QString StartupEntryCheckBoxText()
{
    return QCoreApplication::translate("wndOptions", "&Run at Windows startup");
}
