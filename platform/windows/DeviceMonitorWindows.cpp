#include "platform/DeviceMonitor.h"
#include "platform/windows/DeviceChangeMessage.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

// Windows broadcasts WM_DEVICECHANGE to every top-level window, hidden ones included, but
// not to message-only windows such as Qt's own; so the watch keeps a hidden window of its own
// and picks the broadcasts to it out of the native events. The signal follows through a
// zero timer: the window procedure returns at once, and a burst of messages is one signal.
class DeviceMonitor::Watch : public QAbstractNativeEventFilter
{
public:
    explicit Watch(DeviceMonitor *monitor)
        : window(std::make_unique<QWindow>())
    {
        window->create();
        receiver = reinterpret_cast<HWND>(window->winId());
        pending.setSingleShot(true);
        pending.setInterval(0);
        QObject::connect(&pending, &QTimer::timeout, monitor, &DeviceMonitor::drivesMayHaveChanged);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~Watch() override
    {
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (eventType != "windows_generic_MSG" || msg->hwnd != receiver ||
            !announcesVolumeChange(msg->message, msg->wParam, msg->lParam))
            return false;
        pending.start();
        *result = 0;
        return true;
    }

private:
    std::unique_ptr<QWindow> window;
    HWND receiver = nullptr;
    QTimer pending;
};

DeviceMonitor::DeviceMonitor(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>(this))
{}

DeviceMonitor::~DeviceMonitor() = default;
