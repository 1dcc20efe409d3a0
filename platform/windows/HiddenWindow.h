#pragma once

#include <QTimer>

#include <functional>
#include <windows.h>

// A plain Win32 top-level window that is never shown, of a window class of its own, which
// turns the messages it takes into a call from the event loop. Unlike a message-only window
// it receives broadcasts (WM_DEVICECHANGE) and can be found by its class name (FindWindow)
// from another process. Qt's event dispatcher, part of Qt Core, delivers its messages on the
// thread that made it, so it needs no Qt GUI.
class HiddenWindow
{
public:
    using Takes = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

    // After a message that `takes` accepts (answered with 0), `notify` runs from the event loop:
    // the window procedure returns at once, and a burst of messages is one call.
    HiddenWindow(const wchar_t *className, Takes takes, const std::function<void()> &notify);
    ~HiddenWindow();
    HiddenWindow(const HiddenWindow &) = delete;
    HiddenWindow &operator=(const HiddenWindow &) = delete;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Takes takes;
    QTimer pending;
    HWND window = nullptr;
};
