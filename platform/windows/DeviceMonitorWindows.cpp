#include "platform/DeviceMonitor.h"
#include "platform/windows/DeviceChangeMessage.h"
#include "platform/windows/HiddenWindow.h"

#include <QTimer>

// Windows broadcasts WM_DEVICECHANGE to every top-level window, hidden ones included, but
// not to message-only windows such as Qt's own; so the watch keeps a hidden window of its own.
// The signal follows through a zero timer: the window procedure returns at once, and a burst
// of messages is one signal.
class DeviceMonitor::Watch
{
public:
    explicit Watch(DeviceMonitor *monitor)
        : window(L"BriskloDeviceMonitor",
                 [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) {
                     if (!announcesVolumeChange(message, wParam, lParam))
                         return false;
                     pending.start();
                     *result = TRUE;
                     return true;
                 })
    {
        pending.setSingleShot(true);
        pending.setInterval(0);
        QObject::connect(&pending, &QTimer::timeout, monitor, &DeviceMonitor::drivesMayHaveChanged);
    }

private:
    QTimer pending;
    HiddenWindow window;
};

DeviceMonitor::DeviceMonitor(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>(this))
{}

DeviceMonitor::~DeviceMonitor() = default;
