#include "platform/NotificationArea.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QTimer>

namespace {
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
// Long enough for a desktop shell that restarts to register its watcher again.
constexpr int ComeBackTime = 3000;
} // namespace

class NotificationArea::Watch
{
public:
    explicit Watch(NotificationArea *area)
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()->isServiceRegistered(WatcherService))
            return;
        statusNotifierItems = true;
        watcher =
            std::make_unique<QDBusServiceWatcher>(WatcherService, bus,
                                                  QDBusServiceWatcher::WatchForRegistration |
                                                      QDBusServiceWatcher::WatchForUnregistration);
        notBack.setSingleShot(true);
        notBack.setInterval(ComeBackTime);
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceUnregistered, &notBack,
                         qOverload<>(&QTimer::start));
        QObject::connect(watcher.get(), &QDBusServiceWatcher::serviceRegistered, area, [this] {
            notBack.stop();
            gone = false;
        });
        QObject::connect(&notBack, &QTimer::timeout, area, [this, area] {
            gone = true;
            emit area->gone();
        });
    }

    bool statusNotifierItems = false;
    bool gone = false;

private:
    std::unique_ptr<QDBusServiceWatcher> watcher;
    QTimer notBack;
};

NotificationArea::NotificationArea(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>(this))
{}

NotificationArea::~NotificationArea() = default;

bool NotificationArea::showsStatusNotifierItems() const
{
    return watch->statusNotifierItems;
}

bool NotificationArea::isGone() const
{
    return watch->gone;
}
