/*
 * Runs brisklo-clean as a separate process and checks its exit code, its output and the files it
 * leaves on the drives. Two fake sticks serve the whole run, each with a .DS_Store to remove and a
 * notes.txt to keep, and the program finds them through a sysfs root named in its environment.
 * Where loop devices cannot be mounted, the sticks are not set up and the tests that need them are
 * skipped. The cleaning test uses up the junk files on the shared sticks, so a later test that
 * needs some must make its own.
 */
#include "config/AppSettings.h"
#include "tests/common/CommandRun.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <memory>

// brisklo-clean's drive options over two loop-mounted volumes that a sysfs fixture presents as
// USB sticks.
class tst_BriskloCleanDrives : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<FakeUsbSticks> sticks;

    QString mountPoint(const QString &name) const { return sticks->mountPoint(name); }

    // The root is chosen per call and set only in the child's environment, so a test can switch to
    // another set of drives without changing this process.
    static CommandRun brisklo(const QStringList &arguments, const QString &sysfsRoot)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("BRISKLO_SYSFS_ROOT", sysfsRoot);
        return runCommand(QStringLiteral(BRISKLO_CLEAN_PATH), arguments, environment);
    }

    static void makeFile(const QString &path, int size)
    {
        // QFile::open() creates the file but not the folders above it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }

    // The files are written after add(), so that they land on the stick's volume.
    void addStick(const QString &label, const QByteArray &inquiry, const QString &mountName)
    {
        QVERIFY(sticks->add(label, inquiry, mountName));
        makeFile(mountPoint(mountName) + "/Docs/.DS_Store", 6000);
        makeFile(mountPoint(mountName) + "/Docs/notes.txt", 7);
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        sticks = std::make_unique<FakeUsbSticks>();
        // The sticks object exists even without mounting; the tests that use its drives ask
        // canMount() again and skip.
        if (!LoopVolume::canMount())
            return;
        // This stick is added first but expected second in the output, which shows that drives are
        // ordered by mount path and not by when they were added. The blanks that pad the vendor
        // and product are part of the data and appear in the listing.
        addStick("HOLIDAY", SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"),
                 "b stick");
        // A stick without a label and with extra bytes after the revision. The explicit length 5
        // keeps the closing NUL, at which a QByteArray made from the bare literal would stop.
        addStick({},
                 SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07",
                                           QByteArray("SN42\0", 5)),
                 "a");
    }

    void cleanupTestCase() { sticks.reset(); }

    void withoutDrives()
    {
        // An empty fixture needs no mounting, so this test also runs without root. Finding no
        // drives is a normal result for a listing, exit code 0, but a failure for a cleanup, exit
        // code 1, whose message goes to stderr and stays out of the JSON on stdout.
        SysfsFixture noSticks;
        const CommandRun list = brisklo({"--list-drives"}, noSticks.root());
        QCOMPARE(list.exitCode, 0);
        QCOMPARE(list.out, QString());
        const CommandRun clean = brisklo({"--all-drives", "--json"}, noSticks.root());
        QCOMPARE(clean.exitCode, 1);
        QCOMPARE(clean.err, QStringLiteral("brisklo-clean: No USB Drives found to cleanup.\n"));
        QCOMPARE(QJsonDocument::fromJson(clean.out.toUtf8()).array(), QJsonArray());
    }

    void listsThePickersLines()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        const CommandRun run = brisklo({"--list-drives"}, sticks->sysfsRoot());
        QCOMPARE(run.exitCode, 0);
        // A line is the path, a blank, the label, four blanks, the device in brackets, four blanks
        // and the kind. With the empty label of "a", one and four blanks meet and make five. The
        // extra bytes follow the revision directly: 8.07SN42.
        QCOMPARE(run.out, mountPoint("a") +
                              "/     [Generic  8.07SN42 Flash Disk      ]    memory stick\n" +
                              mountPoint("b stick") +
                              "/ HOLIDAY    [SanDisk  1.00 Cruzer Blade    ]    memory stick\n");
    }

    // What a device says of itself reaches the terminal escaped, like any name.
    void deviceTextsArePrintedEscaped()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        // A set of its own keeps this device out of the listing of the shared sticks.
        FakeUsbSticks odd;
        QVERIFY(odd.add(
            "ODD", SysfsFixture::inquiryData("Ev\x1b]0;xy", "Stick\n          ", "1.00"), "odd"));
        const CommandRun run = brisklo({"--list-drives"}, odd.sysfsRoot());
        QCOMPARE(run.exitCode, 0);
        // The escape character comes out as the four characters \x1b and the line feed as the two
        // characters \n, so the device still takes a single line.
        QCOMPARE(run.out, odd.mountPoint("odd") +
                              "/ ODD    [Ev\\x1b]0;xy 1.00 Stick\\n          ]    memory stick\n");
    }

    void cleansEveryDriveAsADriveTarget()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        // The dry run comes first: it must count the junk file and leave it in place for the real
        // run below.
        const CommandRun text = brisklo({"--all-drives", "--dry-run"}, sticks->sysfsRoot());
        QCOMPARE(text.exitCode, 0);
        const QStringList lines = text.out.split('\n');
        // Here the device text lacks the extra SN42 and the trailing blanks that the listing
        // shows.
        QCOMPARE(lines.mid(0, 3),
                 QStringList({"Target path: " + mountPoint("a") + '/',
                              "Device info: Generic  8.07 Flash Disk", "Volume label: "}));
        QVERIFY(lines[3].startsWith("Free space before cleanup: "));
        QCOMPARE(lines[4], QString("Files that would be removed: 1"));
        QVERIFY(text.out.contains("Volume label: HOLIDAY\n"));
        QVERIFY(QFile::exists(mountPoint("a") + "/Docs/.DS_Store"));

        const CommandRun json = brisklo({"--all-drives", "--json"}, sticks->sysfsRoot());
        QCOMPARE(json.exitCode, 0);
        const QJsonArray targets = QJsonDocument::fromJson(json.out.toUtf8()).array();
        QCOMPARE(targets.size(), 2);
        // Index 1 is "b stick", as the targets come in the order of their mount paths.
        const QJsonObject holiday = targets[1].toObject();
        QCOMPARE(holiday["targetPath"].toString(), mountPoint("b stick") + '/');
        QCOMPARE(holiday["deviceInfo"].toString(), QStringLiteral("SanDisk  1.00 Cruzer Blade"));
        QCOMPARE(holiday["volumeLabel"].toString(), QStringLiteral("HOLIDAY"));
        QVERIFY(holiday["isDrive"].toBool());
        QCOMPARE(holiday["filesRemoved"].toInteger(), 1);
        QVERIFY(holiday["freeSpaceBefore"].toInteger() > 0);
        QVERIFY(holiday["freeSpaceAfter"].toInteger() > holiday["freeSpaceBefore"].toInteger());
        // The 6,000 bytes of the file take whole blocks: the space freed is what the volume
        // has more free, not the file's size.
        QCOMPARE(holiday["spaceFreed"].toInteger(),
                 holiday["freeSpaceAfter"].toInteger() - holiday["freeSpaceBefore"].toInteger());
        for (const char *stick : {"a", "b stick"}) {
            QVERIFY(!QFile::exists(mountPoint(stick) + "/Docs/.DS_Store"));
            QVERIFY(QFile::exists(mountPoint(stick) + "/Docs/notes.txt"));
        }
    }

    // A USB SSD is listed with its kind, but --all-drives cleans it only when Options include
    // USB disks; a memory card is cleaned as a stick is.
    void allDrivesTakeUsbDisksOnlyWhenIncluded()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        FakeUsbSticks drives;
        LoopVolume *ssd = drives.newVolume("BACKUP");
        LoopVolume *card = drives.newVolume("CAMERA");
        QVERIFY(ssd && card);
        // Both drives are described by hand because add() takes no bus or removable flag.
        FakeStick fakeSsd(ssd->deviceNumber(),
                          SysfsFixture::inquiryData("Samsung ", "Portable SSD T7 ", "0   "));
        fakeSsd.removable = false;
        drives.sysfs().add(fakeSsd);
        FakeStick fakeCard(card->deviceNumber());
        fakeCard.bus = FakeStick::Bus::CardSlot;
        // The card is marked as not removable too, yet it is listed as a memory card and cleaned
        // by default: the flag alone does not make a drive a USB disk.
        fakeCard.removable = false;
        fakeCard.cardName = "SD32G";
        drives.sysfs().add(fakeCard);
        QVERIFY(ssd->mount(drives.mountPoint("ssd")));
        QVERIFY(card->mount(drives.mountPoint("card")));

        const CommandRun list = brisklo({"--list-drives"}, drives.sysfsRoot());
        // The card has no vendor or revision, so only the two blanks that separate the fields
        // stand before its name: "[  SD32G]".
        QCOMPARE(list.out, drives.mountPoint("card") + "/ CAMERA    [  SD32G]    memory card\n" +
                               drives.mountPoint("ssd") +
                               "/ BACKUP    [Samsung  0    Portable SSD T7 ]    USB disk\n");

        // A dry run, so that it can be repeated on the same volumes with another setting.
        const auto cleanedPaths = [&drives] {
            const CommandRun run =
                brisklo({"--all-drives", "--dry-run", "--json"}, drives.sysfsRoot());
            QStringList paths;
            for (const QJsonValue &target : QJsonDocument::fromJson(run.out.toUtf8()).array())
                paths.append(target.toObject()["targetPath"].toString());
            return paths;
        };
        QCOMPARE(cleanedPaths(), QStringList{drives.mountPoint("card") + '/'});
        // The program is another process and learns of this only from the stored settings, so it
        // must be set before the next run starts.
        AppSettings().setIncludeUsbDisks(true);
        QCOMPARE(cleanedPaths(),
                 QStringList({drives.mountPoint("card") + '/', drives.mountPoint("ssd") + '/'}));
        // This class does not clear the settings between tests, so the option is switched off
        // again here.
        AppSettings().setIncludeUsbDisks(false);
    }
};

QTEST_GUILESS_MAIN(tst_BriskloCleanDrives)
#include "tst_brisklocleandrives.moc"
