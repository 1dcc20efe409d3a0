#include "platform/Terminal.h"

#include <windows.h>

namespace Terminal {

bool standardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

} // namespace Terminal
