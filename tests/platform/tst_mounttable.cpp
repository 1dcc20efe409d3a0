/*
 * Mounts a fake stick on a loop device, finds its entry in the mount table and its disk through
 * sysfs, then unmounts it and checks that the entry read earlier no longer counts as mounted.
 */
#include "platform/linux/MountTable.h"
#include "tests/common/FakeUsbSticks.h"

#include <QFile>
#include <QtTest>

// The Linux mount table and sysfs lookups behind drive discovery, on a real loop mount.
class tst_MountTable : public QObject
{
    Q_OBJECT

private slots:
    void vanishedMountIsSkipped()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        FakeUsbSticks sticks;
        LoopVolume *stick = sticks.add(
            "GONE", SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"), "gone");
        QVERIFY(stick);

        const auto table = MountTable::readMountTable();
        const QByteArray mountPoint = QFile::encodeName(sticks.mountPoint("gone"));
        const auto entry = std::find_if(table.begin(), table.end(), [&](const auto &mount) {
            return mount.mountPoint == mountPoint;
        });
        QVERIFY(entry != table.end());
        const auto disk = MountTable::DiskLookup(sticks.sysfsRoot()).diskOf(*entry);
        QVERIFY(disk && disk->removable && !disk->inquiry.isEmpty());
        // This check gives the last one its meaning: the entry is the same object both times, so
        // only the unmount in between can turn the answer to false.
        QVERIFY(MountTable::isStillMounted(*entry));
        QVERIFY(stick->unmount(sticks.mountPoint("gone")));
        QVERIFY(!MountTable::isStillMounted(*entry));
    }
};

QTEST_GUILESS_MAIN(tst_MountTable)
#include "tst_mounttable.moc"
