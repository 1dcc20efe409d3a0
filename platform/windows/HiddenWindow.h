#pragma once

#include <functional>
#include <windows.h>

// A plain Win32 top-level window that is never shown, of a window class of its own. Unlike a
// message-only window it receives broadcasts (WM_DEVICECHANGE) and can be found by its class
// name (FindWindow) from another process. Qt's event dispatcher, part of Qt Core, delivers
// its messages on the thread that made it, so it needs no Qt GUI.
class HiddenWindow
{
public:
    // Returns true when it handled the message, with the result in *result; otherwise the
    // system's default handling applies.
    using Handler =
        std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)>;

    HiddenWindow(const wchar_t *className, Handler handler);
    ~HiddenWindow();
    HiddenWindow(const HiddenWindow &) = delete;
    HiddenWindow &operator=(const HiddenWindow &) = delete;

    HWND handle() const { return window; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler;
    HWND window = nullptr;
};
