#include "platform/NotificationArea.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <optional>

namespace {
const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
// Long enough for a desktop shell that restarts to register its watcher again.
constexpr int ComeBackTime = 3000;

// The desktop notifications server, where Qt's StatusNotifierItem sends its messages.
const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
// The first message waits this long at most for the server to tell what it reads.
constexpr int CapabilitiesTimeout = 1000;

// Asks the server whether it reads markup in a message's body; nothing when it does not answer.
std::optional<bool> askBodyMarkup()
{
    const QDBusMessage question = QDBusMessage::createMethodCall(
        NotificationsService, QStringLiteral("/org/freedesktop/Notifications"),
        NotificationsService, QStringLiteral("GetCapabilities"));
    const QDBusReply<QStringList> capabilities =
        QDBusConnection::sessionBus().call(question, QDBus::Block, CapabilitiesTimeout);
    if (!capabilities.isValid())
        return std::nullopt;
    return capabilities.value().contains(QStringLiteral("body-markup"));
}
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

    // Asked at the first message and kept once the server answered; a message without an
    // answer goes out unchanged, as it would to no server at all, and the next one asks again.
    bool serverReadsBodyMarkup()
    {
        if (!bodyMarkup)
            bodyMarkup = askBodyMarkup();
        return bodyMarkup.value_or(false);
    }

    bool statusNotifierItems = false;
    bool gone = false;

private:
    std::unique_ptr<QDBusServiceWatcher> watcher;
    QTimer notBack;
    std::optional<bool> bodyMarkup;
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

// Qt sends a StatusNotifierItem's messages to the notification server as they are; an XEmbed
// tray shows them as plain text.
QString NotificationArea::messageBody(const QString &plainText) const
{
    if (watch->statusNotifierItems && watch->serverReadsBodyMarkup())
        return plainText.toHtmlEscaped();
    return plainText;
}
