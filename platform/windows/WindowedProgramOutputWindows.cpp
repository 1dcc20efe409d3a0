/*
 * Prints text from a program that may have no console of its own. A standard output handle that is
 * already there is preferred; otherwise the text goes to the parent's console, and with neither it
 * is dropped silently.
 */
#include "platform/WindowedProgramOutput.h"

#include <windows.h>

namespace {

// The parent's console, opened for this answer (the caller closes it); INVALID_HANDLE_VALUE when
// the parent has none.
HANDLE openParentConsole()
{
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return INVALID_HANDLE_VALUE;
    // CONOUT$ names the attached console's screen buffer, so this works only after the attach has
    // succeeded.
    return CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

void writeText(HANDLE out, const QString &text)
{
    DWORD mode = 0;
    DWORD written = 0;
    // The mode can be read only from a console, which takes UTF-16; a file or pipe gets UTF-8
    // bytes instead.
    if (GetConsoleMode(out, &mode)) {
        WriteConsoleW(out, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                      &written, nullptr);
    } else {
        const QByteArray utf8 = text.toUtf8();
        WriteFile(out, utf8.constData(), DWORD(utf8.size()), &written, nullptr);
    }
}

} // namespace

void PrintFromWindowedProgram(const QString &text)
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out != INVALID_HANDLE_VALUE && out != nullptr) {
        writeText(out, text);
        // The standard handle belongs to the process and stays open, unlike the console handle
        // below.
        return;
    }
    const HANDLE console = openParentConsole();
    if (console == INVALID_HANDLE_VALUE)
        return;
    writeText(console, text);
    CloseHandle(console);
}
