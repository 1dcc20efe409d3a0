#include "tests/common/CommandRun.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"
#include "tests/common/UDisksStandIn.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <sys/sysmacros.h>

namespace {
// Serves as the service name and as the prefix of its interfaces: callUDisks() turns "Loop" into
// "org.freedesktop.UDisks2.Loop".
const QString UDisks = QStringLiteral("org.freedesktop.UDisks2");

// Blocks for up to a minute. A failure comes back as a message of another type than ReplyMessage,
// so callers that depend on the result must check the type.
QDBusMessage callUDisks(const QString &object, const QString &interface, const QString &method,
                        const QVariantList &arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(UDisks, object, UDisks + '.' + interface, method);
    message.setArguments(arguments);
    return QDBusConnection::systemBus().call(message, QDBus::Block, 60000);
}

// Compares the third field of each mountinfo line, the device's "major:minor". The table is read
// afresh on every call, and one that cannot be opened counts as not mounted.
bool deviceIsMounted(const QString &deviceNumber)
{
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (!table.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : table.readAll().split('\n')) {
        // value(2) gives an empty field where a line is too short, as the piece after the last
        // newline is.
        if (line.split(' ').value(2) == deviceNumber.toLatin1())
            return true;
    }
    return false;
}

// An image attached to a loop device and mounted by udisks2, as the desktop mounts a stick; what
// the test leaves mounted or attached is undone when it goes away.
class UDisksVolume
{
public:
    // Attaches the image (made when missing), then mounts it; check isMounted() afterwards.
    UDisksVolume(const QString &image, bool readOnly)
    {
        // The shell receives the image path as $0 and the label as $1, so neither needs quoting
        // for special characters. An image that already exists is attached with its contents kept,
        // which lets a test look at it a second time.
        if (!QFile::exists(image) &&
            QProcess::execute("sh",
                              {"-c", "truncate -s 16M \"$0\" && mkfs.ext4 -q -L \"$1\" \"$0\"",
                               image, label()}) != 0)
            return;
        QFile file(image);
        // The descriptor is needed only until LoopSetup has answered: the loop device holds its
        // own reference to the image, so the file may close when the constructor ends.
        if (!file.open(readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite))
            return;
        const QDBusMessage attached =
            callUDisks("/org/freedesktop/UDisks2/Manager", "Manager", "LoopSetup",
                       {QVariant::fromValue(QDBusUnixFileDescriptor(file.handle())),
                        QVariantMap{{"read-only", readOnly}}});
        // Returning here leaves object empty, so isMounted() is false and the destructor has
        // nothing to undo.
        if (attached.type() != QDBusMessage::ReplyMessage)
            return;
        object = attached.arguments().value(0).value<QDBusObjectPath>().path();
        // The device number is a property, not a method result, so it is fetched through the
        // general D-Bus properties interface and arrives wrapped in a variant.
        const QDBusMessage property = QDBusConnection::systemBus().call(
            QDBusMessage::createMethodCall(UDisks, object, "org.freedesktop.DBus.Properties", "Get")
            << UDisks + ".Block" << QStringLiteral("DeviceNumber"));
        const quint64 device =
            property.arguments().value(0).value<QDBusVariant>().variant().toULongLong();
        // This "major:minor" form, such as "7:3", is the one mountinfo uses and the one FakeStick
        // is given.
        deviceNumber = QStringLiteral("%1:%2").arg(major(device)).arg(minor(device));
        const QDBusMessage mounted = callUDisks(object, "Filesystem", "Mount",
                                                {QVariantMap{{"options", readOnly ? "ro" : "rw"}}});
        // If mounting fails, mountPoint stays empty while object is set, so the destructor still
        // detaches the device.
        if (mounted.type() == QDBusMessage::ReplyMessage)
            mountPoint = mounted.arguments().value(0).toString();
    }

    // Unmounts before detaching, because a mounted file system keeps the loop device in use. The
    // replies are ignored: after a successful eject the device is already gone and there is
    // nothing left to delete.
    ~UDisksVolume()
    {
        if (object.isEmpty())
            return;
        if (deviceIsMounted(deviceNumber))
            callUDisks(object, "Filesystem", "Unmount", {QVariantMap()});
        callUDisks(object, "Loop", "Delete", {QVariantMap()});
    }

    // mountPoint keeps its text after an unmount, so the mount table is asked as well. That is how
    // the result turns false once the program has ejected the volume.
    bool isMounted() const { return !mountPoint.isEmpty() && deviceIsMounted(deviceNumber); }
    // The kernel shows backing_file only while an image is attached. The last part of the object
    // path is the device name, for example "loop3".
    bool isAttached() const
    {
        return QFile::exists(
            QStringLiteral("/sys/block/%1/loop/backing_file").arg(object.section('/', -1)));
    }

    // Unique, so that udisks2 mounts each test's volume at a place of its own.
    static QString label()
    {
        // Process 4321 gives "EJECT4321". An ext4 label holds 16 bytes, so a Linux process id of
        // seven digits still fits.
        return QStringLiteral("EJECT%1").arg(QCoreApplication::applicationPid());
    }

    QString object;
    QString deviceNumber;
    QString mountPoint;
};

// Where the program being run lies.
enum class Layout { BuildTree, Installed, InstalledWithoutModule };

} // namespace

// "brisklo-clean --eject" on volumes mounted by the real udisks2 service, started by the test's
// wrapper (with-udisks.sh) on a system bus of its own. A loop device has no drive to power off:
// it is detached in its place, and a stand-in for udisks2 shows what is asked of a drive.
class tst_Eject : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Shared by all tests, so each image needs a file name of its own: UDisksVolume would
    // otherwise reuse what an earlier test left behind.
    QTemporaryDir images;

    // Runs brisklo-clean with the volume presented as a USB stick.
    static CommandRun brisklo(const QStringList &arguments, const SysfsFixture &sysfs,
                              const QString &systemBus = {})
    {
        // Starts from the test's own environment, so with no systemBus given the program talks to
        // the same bus as the test.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRISKLO_SYSFS_ROOT", sysfs.root());
        if (!systemBus.isEmpty())
            environment.insert("DBUS_SYSTEM_BUS_ADDRESS", systemBus);
        return runCommand(QStringLiteral(BRISKLO_CLEAN_PATH), arguments, environment);
    }

    // With any other number of targets the result is an empty object, whose fields read as 0,
    // false or empty text. Tests expecting a false "ejected" therefore check "filesRemoved" as
    // well.
    static QJsonObject onlyTarget(const CommandRun &run)
    {
        const QJsonArray targets = QJsonDocument::fromJson(run.out.toUtf8()).array();
        return targets.size() == 1 ? targets.first().toObject() : QJsonObject();
    }

    // Only the variable's presence counts, not its value.
    static bool withUDisks() { return qEnvironmentVariableIsSet("BRISKLO_UDISKS"); }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        QVERIFY(images.isValid());
    }

    void cleansThenEjects()
    {
        if (!withUDisks())
            QSKIP("needs root and udisks2 (run through with-udisks.sh)");
        const QString image = images.filePath("ejected.img");
        QString deviceNumber;
        {
            // The inner block ends this volume's life before the same image is attached again
            // below.
            UDisksVolume volume(image, false);
            QVERIFY(volume.isMounted());
            // Two files to be removed and one photo to be kept, hence the count of 2 in the
            // answer.
            writeFile(volume.mountPoint + "/.DS_Store", 1);
            writeFile(volume.mountPoint + "/Photos/._IMG_0001.JPG", 1);
            writeFile(volume.mountPoint + "/Photos/IMG_0001.JPG", 1);
            SysfsFixture sysfs;
            sysfs.add(FakeStick(volume.deviceNumber,
                                SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07")));

            const CommandRun run = brisklo({"--all-drives", "--eject", "--json", "--list"}, sysfs);
            QCOMPARE(run.err, QString());
            QCOMPARE(run.exitCode, 0);
            const QJsonObject target = onlyTarget(run);
            QCOMPARE(target["filesRemoved"].toInt(), 2);
            QCOMPARE(target["removed"].toArray().size(), 2);
            QCOMPARE(target["ejected"].toBool(), true);
            QCOMPARE(target["ejectFailure"].toString(), QString());
            // Asks the kernel whether the volume is gone, so the program's own "ejected" is not
            // the only evidence.
            QVERIFY(!volume.isMounted());
            QVERIFY(!volume.isAttached());
        }
        // The removals reached the image before it was let go.
        UDisksVolume again(image, true);
        // The image was attached anew, so the files seen below are those stored in it, and
        // mounting read-only keeps this look from changing them.
        QVERIFY(again.isMounted());
        QVERIFY(!QFile::exists(again.mountPoint + "/.DS_Store"));
        QVERIFY(!QFile::exists(again.mountPoint + "/Photos/._IMG_0001.JPG"));
        QVERIFY(QFile::exists(again.mountPoint + "/Photos/IMG_0001.JPG"));
    }

    // A program with a file open on the drive keeps it: the cleanup is done, the volume stays
    // mounted, and the answer names the program.
    void busyDriveStaysMounted()
    {
        if (!withUDisks())
            QSKIP("needs root and udisks2 (run through with-udisks.sh)");
        UDisksVolume volume(images.filePath("busy.img"), false);
        QVERIFY(volume.isMounted());
        writeFile(volume.mountPoint + "/.DS_Store", 1);
        writeFile(volume.mountPoint + "/song.mp3", 1);
        // Declared after volume, so it is destroyed first, and QProcess kills a child still
        // running at that point. A check that fails early therefore does not leave the song open
        // while the volume is being unmounted.
        QProcess player;
        // The file becomes the child's standard input, so it stays open for as long as sleep runs,
        // far longer than the eject attempt.
        player.setStandardInputFile(volume.mountPoint + "/song.mp3");
        player.start("sleep", {"600"});
        QVERIFY(player.waitForStarted());
        SysfsFixture sysfs;
        sysfs.add(FakeStick(volume.deviceNumber,
                            SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07")));

        const CommandRun run = brisklo({"--all-drives", "--eject", "--json"}, sysfs);
        // A failed eject alone makes the exit code 1; the count below shows that the cleaning was
        // done all the same.
        QCOMPARE(run.exitCode, 1);
        const QJsonObject target = onlyTarget(run);
        QCOMPARE(target["filesRemoved"].toInt(), 1);
        QCOMPARE(target["ejected"].toBool(), false);
        const QString reason = target["ejectFailure"].toString();
        // The reason has to give the program's name and process id together, as in "sleep (4321)".
        QVERIFY2(reason.contains("busy") &&
                     reason.contains(QStringLiteral("sleep (%1)").arg(player.processId())),
                 qPrintable(reason));
        QVERIFY2(run.err.startsWith("brisklo-clean: cannot eject '" + volume.mountPoint + "/': "),
                 qPrintable(run.err));
        QVERIFY(volume.isMounted());
        QVERIFY(volume.isAttached());
        QVERIFY(QFile::exists(volume.mountPoint + "/song.mp3"));
        // Ends the hold on the file before the volume's destructor tries to unmount it.
        player.kill();
        player.waitForFinished();
    }

    // Every volume of the drive is unmounted, then the drive is powered off where it can be,
    // else its medium ejected; two targets on one drive eject it once.
    void drivesArePoweredOffOrEjected_data()
    {
        // detach is the last call expected on the drive. With both abilities present only
        // "PowerOff" may follow, and with neither nothing may follow the unmounts.
        QTest::addColumn<bool>("canPowerOff");
        QTest::addColumn<bool>("ejectable");
        QTest::addColumn<QStringList>("detach");
        QTest::newRow("power off") << true << true << QStringList{"Stick PowerOff"};
        QTest::newRow("eject the medium") << false << true << QStringList{"Stick Eject"};
        QTest::newRow("unmounted is enough") << false << false << QStringList();
    }
    void drivesArePoweredOffOrEjected()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        QFETCH(bool, canPowerOff);
        QFETCH(bool, ejectable);
        QFETCH(QStringList, detach);
        FakeUsbSticks sticks;
        const QByteArray inquiry =
            SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07");
        QVERIFY(sticks.add("ONE", inquiry, "one"));
        QVERIFY(sticks.add("TWO", inquiry, "two"));
        PrivateBus bus(images.filePath("standin-bus"));
        QVERIFY(!bus.address().isEmpty());
        UDisksStandIn standIn({QFile::encodeName(sticks.mountPoint("one")),
                               QFile::encodeName(sticks.mountPoint("two"))},
                              canPowerOff, ejectable);
        QVERIFY(standIn.registerOn(bus.connection()));

        // Run on, so that the stand-in answers meanwhile.
        QProcess clean;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRISKLO_SYSFS_ROOT", sticks.sysfsRoot());
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", bus.address());
        clean.setProcessEnvironment(environment);
        clean.start(BRISKLO_CLEAN_PATH, {"--all-drives", "--eject"});
        QTRY_VERIFY_WITH_TIMEOUT(clean.state() == QProcess::NotRunning, 60000);
        QCOMPARE(clean.readAllStandardError(), QByteArray());
        QCOMPARE(clean.exitCode(), 0);
        const QString out = QString::fromUtf8(clean.readAllStandardOutput());
        // The slash and line break after each path make sure that the whole mount point is
        // reported, not just its beginning.
        QVERIFY2(out.contains("You can now remove " + sticks.mountPoint("one") + "/\n") &&
                     out.contains("You can now remove " + sticks.mountPoint("two") + "/\n"),
                 qPrintable(out));
        // An exact comparison, so order and repetition count: both partitions are unmounted before
        // the drive is touched, and two targets still lead to a single detach call.
        QCOMPARE(standIn.calls,
                 QStringList({"GetManagedObjects", "sdb1 Unmount", "sdb2 Unmount"}) + detach);
    }

    // No udisks2 on the bus, or no bus at all: the drive is cleaned and left as it is. The
    // answer comes from the eject module, which the program loads from the build tree, or from
    // its place beside an installed program (a copy laid out as installed); without it, the
    // eject is refused with the loader's reason.
    void refusedWithoutUDisks_data()
    {
        // reason is only the beginning of the message. The last row ends in a colon and a space
        // because the loader's own text follows.
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("reason");
        const QString noService = "Ejecting needs the udisks2 service";
        QTest::newRow("build tree") << Layout::BuildTree << noService;
        QTest::newRow("installed") << Layout::Installed << noService;
        QTest::newRow("installed without its module")
            << Layout::InstalledWithoutModule << "Brisklo cannot load its module for ejecting: ";
    }
    void refusedWithoutUDisks()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        QFETCH(Layout, layout);
        QFETCH(QString, reason);
        QString program = QStringLiteral(BRISKLO_CLEAN_PATH);
        QTemporaryDir prefix;
        // The build tree's program runs where it is. For the other layouts it is copied into a
        // temporary prefix, so that the build tree is not found beside it.
        if (layout != Layout::BuildTree) {
            const QDir bin(prefix.filePath("bin"));
            QVERIFY(bin.mkpath("."));
            program = bin.filePath("brisklo-clean");
            QVERIFY(QFile::copy(BRISKLO_CLEAN_PATH, program));
            // This copy is the only difference between the two installed layouts.
            if (layout == Layout::Installed) {
                // The module directory is given relative to the program's own, and cleanPath()
                // resolves any ".." in the joined path before the directory is made.
                const QString modules = QDir::cleanPath(bin.filePath(MODULES_FROM_PROGRAM));
                QVERIFY(QDir().mkpath(modules));
                QVERIFY(QFile::copy(UDISKS_MODULE_PATH,
                                    modules + '/' + QFileInfo(UDISKS_MODULE_PATH).fileName()));
            }
        }
        FakeUsbSticks sticks;
        LoopVolume *stick = sticks.add(
            "PLAIN", SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07"), "plain");
        QVERIFY(stick);
        writeFile(sticks.mountPoint("plain") + "/.DS_Store", 1);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRISKLO_SYSFS_ROOT", sticks.sysfsRoot());
        // No test creates a socket named "no-bus", so the program cannot reach any system bus.
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + images.filePath("no-bus"));
        const CommandRun run =
            runCommand(program, {"--all-drives", "--eject", "--json"}, environment);
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("brisklo-clean: cannot eject '" + sticks.mountPoint("plain") +
                                    "/': " + reason),
                 qPrintable(run.err));
        const QJsonObject target = onlyTarget(run);
        // The file is removed although the eject is refused, and the check at the end shows that
        // the stick is still mounted.
        QCOMPARE(target["filesRemoved"].toInt(), 1);
        QCOMPARE(target["ejected"].toBool(), false);
        QVERIFY(target["ejectFailure"].toString().startsWith(reason));
        QVERIFY(deviceIsMounted(stick->deviceNumber()));
    }

    // Only drives are ejected; a folder is cleaned and told apart.
    void folderIsNoDrive()
    {
        QTemporaryDir folder;
        writeFile(folder.filePath(".DS_Store"), 1);
        // An empty fixture, so no disk of the machine running the test can be taken for a stick.
        SysfsFixture noSticks;
        const CommandRun run = brisklo({"--eject", folder.path()}, noSticks);
        QCOMPARE(run.exitCode, 1);
        // The folder is named as it was given, whereas the messages about drives above end the
        // path with a slash.
        QCOMPARE(run.err, "brisklo-clean: cannot eject '" + folder.path() +
                              "': not the root of a USB drive\n");
        QVERIFY(!QFile::exists(folder.filePath(".DS_Store")));

        const CommandRun dryRun = brisklo({"--eject", "-n", folder.path()}, noSticks);
        // Exit code 2 marks a combination of options that is turned down, as opposed to 1 for an
        // eject that failed.
        QCOMPARE(dryRun.exitCode, 2);
        QVERIFY(dryRun.err.startsWith("brisklo-clean: --dry-run and --eject cannot be combined."));
    }
};

// Supplies the QCoreApplication that D-Bus and the event loop rely on, without needing a display.
QTEST_GUILESS_MAIN(tst_Eject)
#include "tst_eject.moc"
