#include "platform/linux/ProcessesUsing.h"
#include "platform/linux/UDisksModule.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QHash>
#include <QMap>
#include <QVariantMap>

// Through udisks2 on the system bus, as the desktop's file managers do: it asks polkit whether
// the user may, so no root is needed, and it never forces an unmount.
namespace {
const QString Service = QStringLiteral("org.freedesktop.UDisks2");
const QString BlockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString FilesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString DriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
const QString LoopInterface = QStringLiteral("org.freedesktop.UDisks2.Loop");
const QString BusyError = QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy");
const QString NoObject = QStringLiteral("/");
// Long enough for the user to answer polkit's password question, should it ask one.
constexpr int CallTimeout = 120 * 1000;

struct BlockDevice
{
    QString object;
    quint64 deviceNumber = 0;
    QString drive; // NoObject for a device without one, such as a loop device
    QList<QByteArray> mountPoints;
    bool isLoop = false;
};

struct DriveFacts
{
    bool canPowerOff = false;
    bool ejectable = false;
};

// udisks2 writes a byte string with its terminating zero.
QByteArray withoutFinalZero(QByteArray bytes)
{
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

QByteArray mountPointOf(const QByteArray &rootPath)
{
    return rootPath.size() > 1 && rootPath.endsWith('/') ? rootPath.chopped(1) : rootPath;
}

// What udisks2 knows of the block devices and drives, read once before anything changes.
class UDisksObjects
{
public:
    // False when udisks2 is not on the system bus.
    bool read(const QDBusConnection &bus)
    {
        QDBusMessage question =
            QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/UDisks2"),
                                           QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                           QStringLiteral("GetManagedObjects"));
        const QDBusMessage answer = bus.call(question, QDBus::Block, CallTimeout);
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return false;
        const auto objects = answer.arguments().constFirst().value<QDBusArgument>();
        objects.beginMap();
        while (!objects.atEnd()) {
            QDBusObjectPath path;
            QMap<QString, QVariantMap> interfaces;
            objects.beginMapEntry();
            objects >> path >> interfaces;
            objects.endMapEntry();
            take(path.path(), interfaces);
        }
        objects.endMap();
        return true;
    }

    // The block device whose file system is mounted at mountPoint.
    const BlockDevice *mountedAt(const QByteArray &mountPoint) const
    {
        for (const BlockDevice &block : blocks) {
            if (block.mountPoints.contains(mountPoint))
                return &block;
        }
        return nullptr;
    }

    // The mounted block devices of the drive, or the block itself where it has no drive.
    QList<BlockDevice> mountedWith(const BlockDevice &block) const
    {
        if (block.drive == NoObject)
            return {block};
        QList<BlockDevice> mounted;
        for (const BlockDevice &other : blocks) {
            if (other.drive == block.drive && !other.mountPoints.isEmpty())
                mounted.append(other);
        }
        return mounted;
    }

    DriveFacts drive(const QString &object) const { return drives.value(object); }

private:
    void take(const QString &object, const QMap<QString, QVariantMap> &interfaces)
    {
        if (interfaces.contains(DriveInterface)) {
            const QVariantMap &drive = interfaces[DriveInterface];
            drives.insert(object, {drive.value(QStringLiteral("CanPowerOff")).toBool(),
                                   drive.value(QStringLiteral("Ejectable")).toBool()});
        }
        if (!interfaces.contains(BlockInterface))
            return;
        const QVariantMap &properties = interfaces[BlockInterface];
        BlockDevice block;
        block.object = object;
        block.deviceNumber = properties.value(QStringLiteral("DeviceNumber")).toULongLong();
        block.drive =
            qvariant_cast<QDBusObjectPath>(properties.value(QStringLiteral("Drive"))).path();
        block.isLoop = interfaces.contains(LoopInterface);
        const QVariant mountPoints =
            interfaces.value(FilesystemInterface).value(QStringLiteral("MountPoints"));
        if (mountPoints.isValid()) {
            for (const QByteArray &mountPoint : qdbus_cast<QList<QByteArray>>(mountPoints))
                block.mountPoints.append(withoutFinalZero(mountPoint));
        }
        blocks.append(block);
    }

    QList<BlockDevice> blocks;
    QHash<QString, DriveFacts> drives;
};

class Ejection
{
public:
    explicit Ejection(QDBusConnection bus)
        : bus(std::move(bus))
    {}

    // Unmounts every volume of the block's drive, then detaches the drive.
    Eject::Outcome eject(const UDisksObjects &objects, const BlockDevice &block)
    {
        for (const BlockDevice &mounted : objects.mountedWith(block)) {
            const QDBusMessage answer = call(mounted.object, FilesystemInterface, "Unmount");
            if (answer.type() == QDBusMessage::ErrorMessage)
                return {false, busyReason(answer, mounted.deviceNumber)};
        }
        const QDBusMessage answer = detach(objects, block);
        if (answer.type() == QDBusMessage::ErrorMessage)
            return {false, answer.errorMessage()};
        return {true, {}};
    }

private:
    // No answer at all when nothing was called. A drive is powered off where it can be (the stick's
    // light goes out), else its medium is ejected. A loop device has no drive: it is detached from
    // its image, as the file manager does when a disk image is ejected.
    QDBusMessage detach(const UDisksObjects &objects, const BlockDevice &block)
    {
        if (block.isLoop && block.drive == NoObject)
            return call(block.object, LoopInterface, "Delete");
        const DriveFacts drive = objects.drive(block.drive);
        if (drive.canPowerOff)
            return call(block.drive, DriveInterface, "PowerOff");
        if (drive.ejectable)
            return call(block.drive, DriveInterface, "Eject");
        return {}; // no call: unmounted, it is safe to pull out
    }

    QDBusMessage call(const QString &object, const QString &interface, const char *method)
    {
        QDBusMessage message =
            QDBusMessage::createMethodCall(Service, object, interface, QString::fromLatin1(method));
        message << QVariantMap();
        message.setInteractiveAuthorizationAllowed(true);
        return bus.call(message, QDBus::Block, CallTimeout);
    }

    // udisks2 says only that the device is busy; the processes are found here.
    static QString busyReason(const QDBusMessage &answer, quint64 deviceNumber)
    {
        QString reason = answer.errorMessage();
        if (answer.errorName() != BusyError)
            return reason;
        const QStringList holders = ProcessesUsing::device(deviceNumber);
        if (!holders.isEmpty())
            reason += QStringLiteral(" (in use by %1)").arg(holders.join(QStringLiteral(", ")));
        return reason;
    }

    QDBusConnection bus;
};

} // namespace

using Eject::Outcome;

extern "C" Q_DECL_EXPORT QList<Outcome>
brisklo_udisks_eject_volumes(const QList<QByteArray> &rootPaths)
{
    if (rootPaths.isEmpty())
        return {};
    const QDBusConnection bus = QDBusConnection::systemBus();
    UDisksObjects objects;
    if (!bus.isConnected() || !objects.read(bus))
        return QList<Outcome>(rootPaths.size(),
                              {false, QStringLiteral("Ejecting needs the udisks2 service")});
    Ejection ejection(bus);
    QList<Outcome> outcomes;
    QHash<QString, Outcome> outcomeOfDrive; // by drive, or by block where there is none
    for (const QByteArray &rootPath : rootPaths) {
        const BlockDevice *block = objects.mountedAt(mountPointOf(rootPath));
        if (!block) {
            outcomes.append({false, QStringLiteral("No volume known to udisks2 is mounted there")});
            continue;
        }
        const QString key = block->drive == NoObject ? block->object : block->drive;
        if (!outcomeOfDrive.contains(key))
            outcomeOfDrive.insert(key, ejection.eject(objects, *block));
        outcomes.append(outcomeOfDrive.value(key));
    }
    return outcomes;
}
