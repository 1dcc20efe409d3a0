/*
 * Checks how DriveInfo splits inquiry bytes into text fields, and which mounted volumes
 * DriveEnumerator reports. Every test gets a fresh FakeUsbSticks fixture, whose sysfs root is
 * handed over through an environment variable. The mounting tests make a volume, register a fake
 * disk for it, mount it and then call Enumerate(), which returns a count and leaves its results in
 * the public drives list. These tests skip themselves when loop devices cannot be mounted, so the
 * field checks and the empty-list check still run without root.
 */
#include "drives/DriveEnumerator.h"
#include "platform/Volume.h"
#include "tests/common/FakeUsbSticks.h"

#include <QtTest>

#include <algorithm>
#include <memory>
#include <optional>

// Real ext4 and exFAT images on loop devices, given fake USB identities through a sysfs
// fixture; mount table, labels and free space are the kernel's own.
class tst_DriveEnumerator : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeUsbSticks> sticks;

    QString mountPoint(const QString &name) const { return sticks->mountPoint(name); }
    // The result is a plain pointer that tests check for null before use and never delete.
    LoopVolume *newVolume(const QString &label,
                          LoopVolume::FileSystem fileSystem = LoopVolume::FileSystem::Ext4)
    {
        return sticks->newVolume(label, fileSystem);
    }

    // Keeps the order of the list, so one comparison checks count, membership and sorting
    // together.
    static QStringList mountPointsOf(const QList<DriveInfo> &drives)
    {
        QStringList mountPoints;
        for (const DriveInfo &drive : drives)
            mountPoints.append(drive.drive);
        return mountPoints;
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no volume or fake disk
    // carries over.
    void init()
    {
        sticks = std::make_unique<FakeUsbSticks>();
        // The path belongs to the fixture made just above, so the variable has to be set again
        // every time.
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
    }
    // Runs after a failed test too. Volume pointers obtained from the fixture must not be used
    // past this point.
    void cleanup() { sticks.reset(); }

    void fieldsAreCopiedUntrimmed_data()
    {
        QTest::addColumn<QByteArray>("inquiry");
        QTest::addColumn<QByteArray>("vendor");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<QByteArray>("revision");
        QTest::addColumn<QByteArray>("vendorSpecific");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("fullDescription");

        // The short description drops the product's trailing spaces but keeps the vendor's: "USB"
        // is followed by five padding spaces and one separator before "1.00". The full description
        // keeps both.
        QTest::newRow("36 bytes, padded vendor")
            << SysfsFixture::inquiryData("USB     ", "Flash Drive     ", "1.00")
            << QByteArray("USB     ") << QByteArray("Flash Drive     ") << QByteArray("1.00")
            << QByteArray() << "USB      1.00 Flash Drive"
            << "USB      1.00 Flash Drive     ";
        // The vendor-specific area is 20 + 40 = 60 bytes, and its text ends at the first zero,
        // leaving "SN0042". The full description joins it to the revision without a space, giving
        // "8.07SN0042"; the short one leaves it out.
        QTest::newRow("vendor-specific text")
            << SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07",
                                         QByteArray("SN0042\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20) +
                                             QByteArray(40, '\0'))
            << QByteArray("Generic ") << QByteArray("Flash Disk      ") << QByteArray("8.07")
            << QByteArray("SN0042") << "Generic  8.07 Flash Disk"
            << "Generic  8.07SN0042 Flash Disk      ";
        // An area of zeros must read as an empty field, so the two descriptions differ only in the
        // product's padding.
        QTest::newRow("vendor-specific area zero")
            << SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07",
                                         QByteArray(60, '\0'))
            << QByteArray("Generic ") << QByteArray("Flash Disk      ") << QByteArray("8.07")
            << QByteArray() << "Generic  8.07 Flash Disk"
            << "Generic  8.07 Flash Disk      ";
        // Every field fills its width of 8, 16, 4 or 20 bytes with no terminator, so only the
        // widths separate them. The vendor-specific text is given 22 bytes; the last two, "xx",
        // must not be taken in.
        QTest::newRow("full widths never run together")
            << SysfsFixture::inquiryData("VVVVVVVV", "PPPPPPPPPPPPPPPP", "RRRR",
                                         "SSSSSSSSSSSSSSSSSSSSxx")
            << QByteArray("VVVVVVVV") << QByteArray("PPPPPPPPPPPPPPPP") << QByteArray("RRRR")
            << QByteArray("SSSSSSSSSSSSSSSSSSSS") << "VVVVVVVV RRRR PPPPPPPPPPPPPPPP"
            << "VVVVVVVV RRRRSSSSSSSSSSSSSSSSSSSS PPPPPPPPPPPPPPPP";
        // The explicit size of 8 keeps the bytes after the embedded zero, which a plain literal
        // would lose. Both separators stay when the revision is empty: "ab", a space, nothing, a
        // space, "x".
        QTest::newRow("zero byte ends a field")
            << SysfsFixture::inquiryData(QByteArray("ab\0cdefg", 8), "x", "") << QByteArray("ab")
            << QByteArray("x") << QByteArray() << QByteArray() << "ab  x"
            << "ab  x";
    }

    void fieldsAreCopiedUntrimmed()
    {
        QFETCH(QByteArray, inquiry);
        DriveInfo info;
        // The path is passed with a trailing slash: drive must lose it and rootPath() must put it
        // back.
        info.FillFromInquiry("/media/stick/", inquiry, QStringLiteral("HOLIDAY"));
        QCOMPARE(info.drive, QStringLiteral("/media/stick"));
        QCOMPARE(info.rootPath(), QStringLiteral("/media/stick/"));
        QCOMPARE(info.label, QStringLiteral("HOLIDAY"));
        QTEST(info.vendor, "vendor");
        QTEST(info.product, "product");
        QTEST(info.revision, "revision");
        QTEST(info.vendorSpecific, "vendorSpecific");
        QTEST(info.description(), "description");
        QTEST(info.fullDescription(), "fullDescription");
    }

    void nothingListedWithoutUsbDisks()
    {
        DriveEnumerator enumerator;
        // A stale entry shows that Enumerate() replaces the earlier list instead of appending to
        // it.
        enumerator.drives.append(DriveInfo{});
        QCOMPARE(enumerator.Enumerate(), 0);
        QVERIFY(enumerator.drives.isEmpty());
    }

    void listsMountedUsbSticksInMountPointOrder()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        LoopVolume *holiday = newVolume("HOLIDAY");
        LoopVolume *unlabelled = newVolume({});
        LoopVolume *fieldsOnly = newVolume("FIELDS");
        LoopVolume *fixed = newVolume("FIXED");
        LoopVolume *unidentified = newVolume("NOID");
        // The pointers are dereferenced below, so a volume that could not be made has to stop the
        // test here.
        QVERIFY(holiday && unlabelled && fieldsOnly && fixed && unidentified);

        SysfsFixture &sysfs = sticks->sysfs();
        // The device number is what ties a fake disk to the mounted volume.
        sysfs.add(FakeStick(holiday->deviceNumber(),
                            SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00")));
        // The area is again 60 bytes, 11 + 49, and the zero after the ten characters of text ends
        // the field.
        sysfs.add(FakeStick(
            unlabelled->deviceNumber(),
            SysfsFixture::inquiryData("USB     ", "Flash Drive     ", "PMAP",
                                      QByteArray("AA01234567\0", 11) + QByteArray(49, 0))));
        // This stick has no inquiry data, only separate vendor, model and revision values, and no
        // partition. It must be listed all the same, with its padding intact.
        FakeStick fields(fieldsOnly->deviceNumber());
        fields.vendor = "Generic ";
        fields.model = "Flash Disk      ";
        fields.revision = "8.07";
        fields.partitioned = false;
        sysfs.add(fields);
        FakeStick internalDisk(fixed->deviceNumber(),
                               SysfsFixture::inquiryData("ATA     ", "Samsung SSD     ", "1B6Q"));
        internalDisk.removable = false;
        internalDisk.bus = FakeStick::Bus::Sata;
        sysfs.add(internalDisk);
        // No inquiry data and no vendor or model are given, so this disk must stay out of the
        // list.
        sysfs.add(FakeStick(unidentified->deviceNumber()));

        // The mounts that must be left out have names starting with "a", so a wrongly listed one
        // would appear ahead of the expected three.
        QVERIFY(holiday->mount(mountPoint("b holiday")));
        QVERIFY(unlabelled->mount(mountPoint("c")));
        QVERIFY(fieldsOnly->mount(mountPoint("d")));
        QVERIFY(fixed->mount(mountPoint("a fixed")));
        QVERIFY(unidentified->mount(mountPoint("a unidentified")));
        // A second mount of a volume is not a second drive; a mount of one of its folders is
        // not a drive root.
        QVERIFY(holiday->bind({}, mountPoint("e bound")));
        QVERIFY(unlabelled->bind("photos", mountPoint("a folder")));

        DriveEnumerator enumerator;
        QCOMPARE(enumerator.Enumerate(), 3);
        QCOMPARE(mountPointsOf(enumerator.drives),
                 QStringList({mountPoint("b holiday"), mountPoint("c"), mountPoint("d")}));

        const DriveInfo &first = enumerator.drives[0];
        QCOMPARE(first.vendor, QByteArray("SanDisk "));
        QCOMPARE(first.product, QByteArray("Cruzer Blade    "));
        QCOMPARE(first.revision, QByteArray("1.00"));
        QCOMPARE(first.vendorSpecific, QByteArray());
        QCOMPARE(first.label, QStringLiteral("HOLIDAY"));
        QCOMPARE(first.rootPath(), mountPoint("b holiday") + '/');
        // The upper limit of 8 MiB would catch free space measured on a larger file system around
        // the mount point.
        const auto freeSpace = Volume::bytesAvailable(first.rootPath());
        QVERIFY(freeSpace && *freeSpace > 0 && *freeSpace < 8 * 1024 * 1024);

        QCOMPARE(enumerator.drives[1].vendorSpecific, QByteArray("AA01234567"));
        QCOMPARE(enumerator.drives[1].label, QString());
        QCOMPARE(enumerator.drives[2].vendor, QByteArray("Generic "));
        QCOMPARE(enumerator.drives[2].product, QByteArray("Flash Disk      "));
        QCOMPARE(enumerator.drives[2].revision, QByteArray("8.07"));
        QCOMPARE(enumerator.drives[2].label, QStringLiteral("FIELDS"));

        // The first mount point in order stands for a volume mounted twice.
        QVERIFY(fieldsOnly->bind({}, mountPoint("0 bound")));
        QCOMPARE(enumerator.Enumerate(), 3);
        // "0" sorts before letters, so the volume that was last as "d" moves to the front under
        // its other mount point.
        QCOMPARE(enumerator.drives[0].drive, mountPoint("0 bound"));

        // A drive removed between two runs is gone from the second list.
        QVERIFY(holiday->unmount(mountPoint("e bound")));
        QVERIFY(holiday->unmount(mountPoint("b holiday")));
        QCOMPARE(enumerator.Enumerate(), 2);
        QCOMPARE(mountPointsOf(enumerator.drives),
                 QStringList({mountPoint("0 bound"), mountPoint("c")}));
    }

    // Drives are told by how their disk is connected: anything on USB that identifies itself as
    // a disk, and SD cards in the computer's own slot. The removable flag only tells a stick
    // from a USB disk.
    void listsEveryKindOfDrive()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        using Bus = FakeStick::Bus;
        // One row of the table: how a disk is presented, and what the enumerator should make of
        // it.
        struct Disk
        {
            // Also gives the volume label, in upper case and cut to 11 characters: "sata
            // removable" becomes "SATA REMOVA".
            const char *mountName;
            Bus bus;
            bool removable;
            // Left empty for the card slot rows, which are described by cardType instead.
            QByteArray inquiry;
            QByteArray cardType;
            // Without a value, the disk must not be listed at all.
            std::optional<DriveKind> kind;
        };
        QByteArray dvdDrive = SysfsFixture::inquiryData("HL-DT-ST", "DVDRAM GP57EB40 ", "PR01");
        dvdDrive[0] = 0x05; // a CD or DVD drive
        const QByteArray rbcReader = [] {
            QByteArray inquiry = SysfsFixture::inquiryData("Generic ", "SD/MMC Reader   ", "1.00");
            inquiry[0] = 0x0e; // simplified direct access, as some card readers give
            return inquiry;
        }();
        // The rows play the bus against the removable flag: "ssd" is listed though not removable,
        // and "sata removable" is not listed though it is. The two card slot rows differ only in
        // card type.
        const QList<Disk> disks = {
            {"stick",
             Bus::Usb,
             true,
             SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"),
             {},
             DriveKind::MemoryStick},
            {"ssd",
             Bus::Usb,
             false,
             SysfsFixture::inquiryData("Samsung ", "Portable SSD T7 ", "0   "),
             {},
             DriveKind::UsbDisk},
            {"reader",
             Bus::Usb,
             true,
             SysfsFixture::inquiryData("Generic-", "SD/MMC          ", "1.00"),
             {},
             DriveKind::MemoryStick},
            {"rbc reader", Bus::Usb, true, rbcReader, {}, DriveKind::MemoryStick},
            {"card", Bus::CardSlot, false, {}, "SD", DriveKind::MemoryCard},
            {"emmc", Bus::CardSlot, false, {}, "MMC", std::nullopt},
            {"sata",
             Bus::Sata,
             false,
             SysfsFixture::inquiryData("ATA     ", "Samsung SSD 870 ", "2B6Q"),
             {},
             std::nullopt},
            {"sata removable",
             Bus::Sata,
             true,
             SysfsFixture::inquiryData("ATA     ", "Hot Swap Bay    ", "1.00"),
             {},
             std::nullopt},
            {"usb dvd", Bus::Usb, true, dvdDrive, {}, std::nullopt},
        };
        QStringList expectedDrives;
        QList<DriveKind> expectedKinds;
        for (const Disk &disk : disks) {
            LoopVolume *volume = newVolume(QString::fromLatin1(disk.mountName).toUpper().left(11));
            QVERIFY(volume);
            FakeStick fake(volume->deviceNumber(), disk.inquiry);
            fake.bus = disk.bus;
            fake.removable = disk.removable;
            fake.cardType = disk.cardType;
            // Set on every fake, though the card's description alone is expected to show it.
            fake.cardName = "SD32G";
            sticks->sysfs().add(fake);
            QVERIFY(volume->mount(mountPoint(disk.mountName)));
            if (disk.kind) {
                expectedDrives.append(mountPoint(disk.mountName));
                expectedKinds.append(*disk.kind);
            }
        }
        // The table is not in mount point order. Sorted, the expected names end in "card", "rbc
        // reader", "reader", "ssd" and "stick".
        expectedDrives.sort();

        DriveEnumerator enumerator;
        enumerator.Enumerate();
        // This has to pass before the loop below, which dereferences the row it finds and that
        // row's kind without checking either. Equal lists guarantee that each drive has such a
        // row.
        QCOMPARE(mountPointsOf(enumerator.drives), expectedDrives);
        for (const DriveInfo &drive : std::as_const(enumerator.drives)) {
            const auto disk = std::find_if(disks.cbegin(), disks.cend(), [&](const Disk &d) {
                return mountPoint(d.mountName) == drive.drive;
            });
            QCOMPARE(drive.kind, *disk->kind);
            // A USB disk's label is read as a stick's; a card is named by its product name.
            QCOMPARE(drive.label, QString::fromLatin1(disk->mountName).toUpper().left(11));
            if (drive.kind == DriveKind::MemoryCard)
                QCOMPARE(drive.description(), QStringLiteral("SD32G"));
        }
    }

    void fuseVolumeIsFoundThroughItsSource()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        LoopVolume *stick = newVolume("STICK", LoopVolume::FileSystem::ExFat);
        QVERIFY(stick);
        SysfsFixture &sysfs = sticks->sysfs();
        FakeStick fake(stick->deviceNumber(),
                       SysfsFixture::inquiryData("Kingston", "DataTraveler 3.0", "PMAP"));
        fake.sourceName = stick->deviceName();
        // With the device number link left out, the device name set above is what remains to lead
        // from the mount to the fake stick.
        fake.linkDeviceNumber = false;
        sysfs.add(fake);
        QVERIFY(stick->mount(mountPoint("exfat stick")));

        DriveEnumerator enumerator;
        QCOMPARE(enumerator.Enumerate(), 1);
        QCOMPARE(enumerator.drives[0].drive, mountPoint("exfat stick"));
        QCOMPARE(enumerator.drives[0].product, QByteArray("DataTraveler 3.0"));
        QCOMPARE(enumerator.drives[0].label, QStringLiteral("STICK"));
    }

    void enumerateTenDrives()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        // Here add() takes label, inquiry data and mount name in one call, in place of the
        // separate steps used in the tests above.
        for (int i = 0; i < 10; ++i)
            QVERIFY(sticks->add(QStringLiteral("STICK%1").arg(i),
                                SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"),
                                QStringLiteral("stick %1").arg(i)));
        DriveEnumerator enumerator;
        // Qt Test may run this block many times, so the count inside also shows that repeated runs
        // do not pile up entries.
        QBENCHMARK
        {
            QCOMPARE(enumerator.Enumerate(), 10);
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_DriveEnumerator)
#include "tst_driveenumerator.moc"
