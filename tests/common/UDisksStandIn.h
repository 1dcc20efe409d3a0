#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// A bus of the test's own (dbus-daemon), to stand for the system bus.
class PrivateBus
{
public:
    // Listens on the socket path given; check address() afterwards.
    explicit PrivateBus(const QString &socketPath);
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QString address() const { return busAddress; }
    // The test's own connection to it.
    QDBusConnection connection() const;

private:
    QProcess daemon;
    QString busAddress;
};

// udisks2 as it shows a USB drive with mounted volumes, registered on a private bus by the test:
// it records the calls and answers each as done, so that what is asked of a drive (which a loop
// device lacks) can be seen. Held, it keeps its answer to the first question until let go, as
// udisks2 does while polkit asks the user for a password; it answers when it goes away.
class UDisksStandIn : public QDBusVirtualObject
{
public:
    static constexpr const char *Drive = "/org/freedesktop/UDisks2/drives/Stick";

    UDisksStandIn(const QList<QByteArray> &mountPoints, bool canPowerOff, bool ejectable);
    ~UDisksStandIn() override;
    // Registers as the udisks2 service; false when the bus refuses.
    bool registerOn(const QDBusConnection &connection);

    void hold() { held = true; }
    bool isHolding() const { return heldQuestion.has_value(); }
    void letGo();

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

    QStringList calls; // "object method", in order; the drive inventory as "GetManagedObjects"

private:
    using Interfaces = QMap<QString, QVariantMap>;
    QMap<QDBusObjectPath, Interfaces> objects;
    QDBusConnection bus = QDBusConnection(QString());
    bool held = false;
    std::optional<QDBusMessage> heldQuestion;
};
