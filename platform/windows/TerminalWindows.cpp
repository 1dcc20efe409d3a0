#include "platform/Terminal.h"

#include "platform/windows/ConsoleDevice.h"
#include "platform/windows/WideText.h"

#include <windows.h>

#include <shellapi.h>

namespace Terminal {

bool standardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

bool standardOutputIsOpen()
{
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    return output != nullptr && output != INVALID_HANDLE_VALUE;
}

// argv holds the command line in the ANSI code page, which cannot carry every name; the wide
// command line can.
QList<QByteArray> commandLineArguments(int argc, char *argv[])
{
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    QList<QByteArray> arguments;
    if (!wide) {
        for (int i = 0; i < argc; ++i)
            arguments.append(QByteArray(argv[i]));
        return arguments;
    }
    for (int i = 0; i < count; ++i)
        arguments.append(wtf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

std::unique_ptr<QIODevice> consoleDevice(Stream stream)
{
    return ConsoleDevice::forHandle(
        GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE));
}

} // namespace Terminal
