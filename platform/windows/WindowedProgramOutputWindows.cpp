#include "platform/WindowedProgramOutput.h"

#include <windows.h>

namespace {

// The parent's console, opened for this answer; nothing when the parent has none.
HANDLE parentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return nullptr;
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    return console == INVALID_HANDLE_VALUE ? nullptr : console;
}

} // namespace

void PrintFromWindowedProgram(const QString &text)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == INVALID_HANDLE_VALUE || !out)
        out = parentConsole();
    if (!out)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
    } else {
        const QByteArray utf8 = text.toUtf8();
        WriteFile(out, utf8.constData(), DWORD(utf8.size()), &written, nullptr);
    }
}
