/*
 * Each message reaches the static procedure, which finds the owning object in the window's user
 * data and asks takes. An accepted one starts a timer whose timeout calls notify later; the others
 * get Windows' default handling.
 */
#include "platform/windows/HiddenWindow.h"

HiddenWindow::HiddenWindow(const wchar_t *className, Takes takes,
                           const std::function<void()> &notify)
    : takes(std::move(takes))
{
    pending.setSingleShot(true);
    pending.setInterval(0);
    QObject::connect(&pending, &QTimer::timeout, notify);

    const HINSTANCE module = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &HiddenWindow::procedure;
    windowClass.hInstance = module;
    windowClass.lpszClassName = className;
    // A second window of the class finds it registered already.
    RegisterClassExW(&windowClass);
    // Messages arrive during this call already, so takes and pending must be set up before it.
    window = CreateWindowExW(0, className, className, WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                             module, this);
}

HiddenWindow::~HiddenWindow()
{
    if (window) {
        // Messages sent while the window is destroyed then find no owner and get the default
        // handling.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
}

LRESULT CALLBACK HiddenWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *creation = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(creation->lpCreateParams));
    }
    auto *owner = reinterpret_cast<HiddenWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (owner && owner->takes(message, wParam, lParam)) {
        // Restarting a pending timer still leaves one timeout: three messages before it fires give
        // one notify.
        owner->pending.start();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
