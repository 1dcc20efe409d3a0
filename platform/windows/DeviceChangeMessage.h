#pragma once

#include <windows.h>

// True for the device-change broadcast that says a volume has arrived or has gone: the one
// that makes the drives worth enumerating again. Other device events (a serial port, a
// request to remove, a configuration change) are not.
bool announcesVolumeChange(UINT message, WPARAM wParam, LPARAM lParam);
