#include "platform/DeviceMonitor.h"
#include "platform/windows/DeviceChangeMessage.h"
#include "platform/windows/HiddenWindow.h"

// Windows broadcasts WM_DEVICECHANGE to every top-level window, hidden ones included, but
// not to message-only windows such as Qt's own; so the watch is a hidden window of its own.
class DeviceMonitor::Watch : public HiddenWindow
{
public:
    explicit Watch(DeviceMonitor *monitor)
        : HiddenWindow(L"BriskloDeviceMonitor", announcesVolumeChange,
                       [monitor] { emit monitor->drivesMayHaveChanged(); })
    {}
};

DeviceMonitor::DeviceMonitor(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>(this))
{}

DeviceMonitor::~DeviceMonitor() = default;
