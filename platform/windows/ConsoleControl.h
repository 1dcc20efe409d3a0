#pragma once

#include <windows.h>

// The handler that Interruption installs with SetConsoleCtrlHandler, open to tests: a console
// that sends Ctrl-C cannot be made under Wine. TRUE when the event was taken as a request to
// stop; FALSE (the next handler, by default the end of the program) for a second request and
// for the events that end the session or close the console.
BOOL WINAPI handleConsoleControl(DWORD event);
