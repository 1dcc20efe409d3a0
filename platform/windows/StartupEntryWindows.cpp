// Start at log-on through the value "<name>" in the current user's Run key: the quoted path of
// this executable and "/s".
#include "platform/StartupEntry.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <windows.h>

namespace {

const wchar_t runKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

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

} // namespace

bool IsStartupEntrySet(const QString &name)
{
    const std::optional<std::wstring> commandLine = runValue(name.toStdWString());
    return commandLine && startsExecutable(*commandLine, executablePath());
}

void SetStartupEntry(const QString &name)
{
    const std::wstring executable = executablePath();
    if (executable.empty())
        return;
    const std::wstring commandLine = L'"' + executable + L"\" /s";
    RegSetKeyValueW(HKEY_CURRENT_USER, runKey, name.toStdWString().c_str(), REG_SZ,
                    commandLine.c_str(), DWORD((commandLine.size() + 1) * sizeof(wchar_t)));
}

void RemoveStartupEntry(const QString &name)
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, runKey, name.toStdWString().c_str());
}

QString StartupEntryCheckBoxText()
{
    return QCoreApplication::translate("wndOptions", "&Run at Windows startup");
}
