#include "BriskloVersion.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QtEndian>
#include <QtTest>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString MenuInterface = QStringLiteral("com.canonical.dbusmenu");

// One entry of a dbusmenu layout: (id, properties, children as variants).
struct MenuEntry
{
    int id = 0;
    QVariantMap properties;
    QList<MenuEntry> children;

    // What a desktop shows: the label, or "-" for a separator.
    QString shown() const
    {
        return properties.value("type").toString() == "separator"
                   ? QStringLiteral("-")
                   : properties.value("label").toString();
    }
};

const QDBusArgument &operator>>(const QDBusArgument &argument, MenuEntry &entry)
{
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        MenuEntry childEntry;
        child.variant().value<QDBusArgument>() >> childEntry;
        entry.children.append(childEntry);
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

// The images of an icon as the protocol sends them: width, height, ARGB32 in network order.
QList<QImage> imagesOf(const QDBusArgument &argument)
{
    QList<QImage> images;
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0;
        int height = 0;
        QByteArray data;
        argument.beginStructure();
        argument >> width >> height >> data;
        argument.endStructure();
        if (data.size() != qsizetype(width) * height * 4)
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        qFromBigEndian<quint32>(data.constData(), qsizetype(width) * height, image.bits());
        images.append(image);
    }
    argument.endArray();
    return images;
}

} // namespace

// The StatusNotifierWatcher of KDE Plasma, or of GNOME's AppIndicator extension, reduced to
// what an item needs to register: it records the items and tells that a host shows them.
class WatcherStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isHostRegistered)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems MEMBER items)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)

public:
    // An item registers as its bus name, or as its object path on the caller's connection.
    struct Item
    {
        QString service;
        QString path;
    };
    QList<Item> registered;
    QStringList items;

    bool isHostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public slots:
    void RegisterStatusNotifierItem(const QString &serviceOrPath, const QDBusMessage &message)
    {
        const bool isPath = serviceOrPath.startsWith('/');
        registered.append({isPath ? message.service() : serviceOrPath,
                           isPath ? serviceOrPath : QStringLiteral("/StatusNotifierItem")});
        items.append(serviceOrPath);
        emit StatusNotifierItemRegistered(serviceOrPath);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &item);
    void StatusNotifierItemUnregistered(const QString &item);
    void StatusNotifierHostRegistered();
};

// The desktop notifications server (org.freedesktop.Notifications) reduced to what a program
// showing a message meets: the capabilities it lists, and the messages it is given to show.
class NotificationServerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Message
    {
        QString title;
        QString body;
    };
    QStringList capabilities;
    QList<Message> messages;

public slots:
    QStringList GetCapabilities() const { return capabilities; }
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &, const QVariantMap &, int)
    {
        messages.append({summary, body});
        return uint(messages.size());
    }
    void CloseNotification(uint) {}

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString &actionKey);
};

// Brisklo on a desktop whose notification area speaks StatusNotifierItem over the session
// bus: a private bus, stand-ins for the watcher and the notification server, and the real
// program on a virtual X server without any XEmbed tray. The test plays the desktop: it reads
// the item, opens its menu and receives its messages.
class tst_StatusNotifierItem : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QProcess bus;
    QDBusConnection desktop{QString()};
    WatcherStandIn watcher;
    NotificationServerStandIn notifications;
    // No drive but those a test adds: a USB drive of the machine is never cleaned.
    FakeUsbSticks sticks;
    QProcess brisklo;

    // A call to the newest item, that of the program started last.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments)
    {
        const WatcherStandIn::Item &item = watcher.registered.last();
        QDBusMessage message =
            QDBusMessage::createMethodCall(item.service, path, interface, method);
        message.setArguments(arguments);
        // The program may be asking the watcher meanwhile: keep answering while waiting.
        return desktop.call(message, QDBus::BlockWithGui, 10000);
    }

    // Whether the main window is on the screen, as the X server sees it.
    static bool windowShown()
    {
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-name", "Brisklo"});
        xwininfo.waitForFinished();
        return xwininfo.readAllStandardOutput().contains("Map State: IsViewable");
    }

    // Returns once the program's item is registered.
    void startBrisklo()
    {
        const qsizetype before = watcher.registered.size();
        brisklo.start(QStringLiteral(BRISKLO_PATH), QStringList());
        QVERIFY(brisklo.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(watcher.registered.size(), before + 1, 15000);
    }

    QVariantMap itemProperties()
    {
        const QDBusMessage reply =
            call(watcher.registered.last().path, "org.freedesktop.DBus.Properties", "GetAll",
                 {ItemInterface});
        return qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);

        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(bus.waitForStarted(), "dbus-daemon is missing");
        QTRY_VERIFY(bus.canReadLine());
        const QString address = QString::fromUtf8(bus.readLine()).trimmed();
        desktop = QDBusConnection::connectToBus(address, "desktop");
        QVERIFY2(desktop.isConnected(), qPrintable(address));
        QVERIFY(desktop.registerObject("/StatusNotifierWatcher", &watcher,
                                       QDBusConnection::ExportAllSlots |
                                           QDBusConnection::ExportAllProperties |
                                           QDBusConnection::ExportAllSignals));
        QVERIFY(desktop.registerService(WatcherService));
        QVERIFY(desktop.registerObject("/org/freedesktop/Notifications", &notifications,
                                       QDBusConnection::ExportAllSlots |
                                           QDBusConnection::ExportAllSignals));
        QVERIFY(desktop.registerService("org.freedesktop.Notifications"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("XDG_CURRENT_DESKTOP");
        environment.insert("BRISKLO_SYSFS_ROOT", sticks.sysfsRoot());
        brisklo.setProcessEnvironment(environment);
        brisklo.setProcessChannelMode(QProcess::ForwardedChannels);
        startBrisklo();
    }

    void cleanupTestCase()
    {
        brisklo.kill();
        brisklo.waitForFinished();
        QDBusConnection::disconnectFromBus("desktop");
        bus.kill();
        bus.waitForFinished();
    }

    void itemShowsTitleIconAndToolTip()
    {
        const QVariantMap properties = itemProperties();
        QCOMPARE(properties.value("Title").toString(), QString("Brisklo"));
        QCOMPARE(properties.value("Status").toString(), QString("Active"));

        // The tray's image as a pixmap holds it: premultiplied, which rounds faint pixels.
        const QImage cleanup = QImage(QStringLiteral(CLEANUP_PNG))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                   .convertToFormat(QImage::Format_ARGB32);
        const QList<QImage> icons = imagesOf(properties.value("IconPixmap").value<QDBusArgument>());
        QVERIFY(icons.contains(cleanup));

        const QDBusArgument toolTip = properties.value("ToolTip").value<QDBusArgument>();
        QString iconName;
        QString title;
        toolTip.beginStructure();
        toolTip >> iconName;
        imagesOf(toolTip);
        toolTip >> title;
        toolTip.endStructure();
        QCOMPARE(title, QString("Brisklo %1").arg(BriskloVersion));
    }

    // One click on the icon, which the host sends as Activate, opens the window (as a double
    // click does on an XEmbed tray).
    void activateOpensTheWindow()
    {
        QVERIFY(!windowShown());
        call(watcher.registered.last().path, ItemInterface, "Activate", {0, 0});
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(), 15000);
    }

    // "Shutdown" from the exported menu ends the program.
    void menuIsTheTrayMenuAndItsShutdownEndsTheProgram()
    {
        const QString menuPath = itemProperties().value("Menu").value<QDBusObjectPath>().path();
        QVERIFY(!menuPath.isEmpty());
        call(menuPath, MenuInterface, "AboutToShow", {0});
        const QDBusMessage reply =
            call(menuPath, MenuInterface, "GetLayout", {0, -1, QStringList()});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        MenuEntry root;
        reply.arguments().value(1).value<QDBusArgument>() >> root;

        QStringList shown;
        for (const MenuEntry &entry : std::as_const(root.children))
            shown << entry.shown();
        QCOMPARE(shown,
                 QStringList({"_Open", "_Options", "-", "Clenup _USB Drive",
                              "Cleanup _All USB Drives", "_Eject", "_Custom Cleanup",
                              "Pre_view Custom Cleanup", "_History", "-", "_About", "_Shutdown"}));

        call(
            menuPath, MenuInterface, "Event",
            {root.children.last().id, "clicked", QVariant::fromValue(QDBusVariant(QString())), 0u});
        QVERIFY(brisklo.waitForFinished(10000));
        QCOMPARE(brisklo.exitStatus(), QProcess::NormalExit);
        QCOMPARE(brisklo.exitCode(), 0);
    }

    void trayMessageShowsNamesAsPlainText_data()
    {
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<bool>("escaped");
        QTest::newRow("markup") << QStringList{"body", "body-hyperlinks", "body-markup",
                                               "persistence"}
                                << true;
        QTest::newRow("plain") << QStringList{"body", "persistence"} << false;
    }

    // Qt hands a StatusNotifierItem's message to the notification server as it is. A silent
    // cleanup's failures name the drive's mount point, whose folder name may look like markup:
    // escaped for a server that reads markup in the body, so that it shows as named, and left
    // alone for one that shows the body as it is.
    void trayMessageShowsNamesAsPlainText()
    {
        QFETCH(QStringList, capabilities);
        QFETCH(bool, escaped);
        if (!LoopVolume::canMount())
            QSKIP("mounting the test volume needs root");
        notifications.capabilities = capabilities;
        notifications.messages.clear();
        // A fresh start for each server: the program asks for its capabilities once.
        startBrisklo();
        const auto stop = qScopeGuard([this] {
            brisklo.kill();
            brisklo.waitForFinished();
        });
        // Answered once the program runs its event loop, so its drives at start are known.
        QVERIFY(!itemProperties().isEmpty());

        // A stick of its own for each row, left mounted: a loop device set free would come back
        // under a number that the sysfs fixture already holds.
        const QString name = QStringLiteral("<b>%1&amp;").arg(QTest::currentDataTag());
        QVERIFY(sticks.addStuck(name));
        const QString mountPoint = sticks.mountPoint(name);

        QTRY_COMPARE_WITH_TIMEOUT(notifications.messages.size(), 1, 30000);
        const NotificationServerStandIn::Message message = notifications.messages.first();
        QCOMPARE(message.title, QString("Brisklo"));
        const QString shownPath = escaped ? mountPoint.toHtmlEscaped() : mountPoint;
        QVERIFY2(message.body.contains(shownPath + '/'), qPrintable(message.body));
        QVERIFY2(message.body.contains("could not be removed or read (Operation not permitted)."),
                 qPrintable(message.body));
        QCOMPARE(message.body.contains('<'), !escaped);
    }

    // Last, on a fresh start: when the watcher goes away and does not come back, nothing shows
    // the icon any more, so the program shows its window rather than run on unreachable.
    void watcherGoneForGoodShowsTheWindow()
    {
        startBrisklo();
        QVERIFY(!windowShown());
        QVERIFY(desktop.unregisterService(WatcherService));
        QTRY_VERIFY_WITH_TIMEOUT(windowShown(), 30000);
    }
};

QTEST_GUILESS_MAIN(tst_StatusNotifierItem)
#include "tst_statusnotifieritem.moc"
