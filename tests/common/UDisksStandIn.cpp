/*
 * Plays the udisks2 service on a bus started for the test. PrivateBus runs the daemon and hands
 * out a connection to it; UDisksStandIn builds a fixed set of objects, one drive and a block
 * device per mount point, and registers on that connection. Calls then arrive in handleMessage(),
 * which notes and answers them, or keeps back one inventory question until letGo().
 */
#include "UDisksStandIn.h"

#include <QDBusMetaType>

namespace {
const QString UDisks = QStringLiteral("org.freedesktop.UDisks2");
const QString ConnectionName = QStringLiteral("private-bus");
using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;
} // namespace

PrivateBus::PrivateBus(const QString &socketPath)
{
    // With --nofork the daemon stays our child, so kill() reaches it. The printed address also
    // tells that it is listening; if none comes within 30 seconds, busAddress stays empty.
    daemon.start("dbus-daemon",
                 {"--session", "--nofork", "--print-address", "--address=unix:path=" + socketPath});
    if (daemon.waitForReadyRead(30000))
        busAddress = QString::fromUtf8(daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    QDBusConnection::disconnectFromBus(ConnectionName);
    daemon.kill();
    daemon.waitForFinished();
}

QDBusConnection PrivateBus::connection() const
{
    // Qt keeps connections by name, so later calls get the one already open, until the destructor
    // closes it.
    return QDBusConnection::connectToBus(busAddress, ConnectionName);
}

UDisksStandIn::UDisksStandIn(const QList<QByteArray> &mountPoints, bool canPowerOff, bool ejectable)
{
    // Qt must know these types before it can put them into a D-Bus message.
    qDBusRegisterMetaType<QList<QByteArray>>();
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ManagedObjects>();
    objects.insert(QDBusObjectPath(Drive),
                   {{UDisks + ".Drive", {{"CanPowerOff", canPowerOff}, {"Ejectable", ejectable}}}});
    for (const QByteArray &mountPoint : mountPoints) {
        // The drive is already in objects, so the numbering starts at sdb1.
        const QString block =
            QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb%1").arg(objects.size());
        objects.insert(
            QDBusObjectPath(block),
            {{UDisks + ".Block", {{"Drive", QVariant::fromValue(QDBusObjectPath(Drive))}}},
             {UDisks + ".Filesystem",
              {{"MountPoints", QVariant::fromValue(QList<QByteArray>{mountPoint + '\0'})}}}});
    }
}

UDisksStandIn::~UDisksStandIn()
{
    // Comes before unregistering, so that a caller still waiting gets its answer.
    letGo();
    if (bus.isConnected()) {
        bus.unregisterService(UDisks);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/UDisks2"),
                             QDBusConnection::UnregisterTree);
    }
}

bool UDisksStandIn::registerOn(const QDBusConnection &connection)
{
    bus = connection;
    // The object goes first, so whoever sees the service name appear can already call it. SubPath
    // brings calls to the drive and block paths here as well.
    return bus.registerVirtualObject("/org/freedesktop/UDisks2", this, QDBusConnection::SubPath) &&
           bus.registerService(UDisks);
}

void UDisksStandIn::letGo()
{
    held = false;
    if (heldQuestion)
        bus.send(heldQuestion->createReply(QVariant::fromValue(objects)));
    heldQuestion.reset();
}

bool UDisksStandIn::handleMessage(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.member() == "GetManagedObjects") {
        calls.append(message.member());
        // Just one question is kept; further ones are answered at once even while held.
        if (held && !heldQuestion) {
            message.setDelayedReply(true);
            heldQuestion = message;
        } else {
            connection.send(message.createReply(QVariant::fromValue(objects)));
        }
        return true;
    }
    // A call of Eject on the drive is noted as "Stick Eject".
    calls.append(message.path().section('/', -1) + ' ' + message.member());
    connection.send(message.createReply());
    return true;
}
