#include "platform/DeviceMonitor.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

// The kernel marks the mount table with POLLPRI after every mount and unmount in this
// process's mount namespace; the poll itself takes the mark off, so nothing needs reading.
class DeviceMonitor::Watch
{
public:
    explicit Watch(DeviceMonitor *monitor)
        : descriptor(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC))
    {
        if (descriptor < 0)
            return;
        notifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Exception);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, monitor,
                         &DeviceMonitor::drivesMayHaveChanged);
    }

    ~Watch()
    {
        notifier.reset();
        if (descriptor >= 0)
            ::close(descriptor);
    }

    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

private:
    int descriptor;
    std::unique_ptr<QSocketNotifier> notifier;
};

DeviceMonitor::DeviceMonitor(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>(this))
{}

DeviceMonitor::~DeviceMonitor() = default;
