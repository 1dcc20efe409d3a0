/*
 * Builds a fake sysfs tree in a temporary folder, one disk per add() call. A call takes the next
 * number, derives the disk's place, name and device numbers from it, makes the folders, fills in
 * the attribute files and last sets the links by which a program finds the disk. The helpers
 * write() and link() check with QVERIFY2, which returns from the helper alone, so add() goes on
 * after a failure there, with the test already marked as failed.
 */
#include "tests/common/SysfsFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The folder of path must exist already, since opening a file does not make it.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

void link(const QString &target, const QString &linkPath)
{
    QDir().mkpath(QFileInfo(linkPath).path());
    // Relative to the link's own folder, so block/sdb points to ../devices/... inside the tree.
    const QString relative = QFileInfo(linkPath).dir().relativeFilePath(target);
    QVERIFY2(QFile::link(relative, linkPath), qPrintable(linkPath));
}

} // namespace

SysfsFixture::SysfsFixture()
{
    QVERIFY(dir.isValid());
}

void SysfsFixture::add(const FakeStick &stick)
{
    using Bus = FakeStick::Bus;
    // Counts from 1 across all bus types: a USB stick added first sits at 1-1 on host6 and becomes
    // sdb, and a card added second is mmcblk2.
    const int n = ++sticks;
    const int host = 5 + n;
    const QString usbPort =
        root() + QStringLiteral("/devices/pci0000:00/0000:00:14.0/usb1/1-%1").arg(n);
    QString device;
    QString disk;
    QString partition;
    switch (stick.bus) {
    case Bus::Usb:
        device =
            usbPort + QStringLiteral("/1-%1:1.0/host%2/target%2:0:0/%2:0:0:0").arg(n).arg(host);
        break;
    case Bus::Sata:
        device = root() + QStringLiteral("/devices/pci0000:00/0000:00:17.0/ata%1/host%2/"
                                         "target%2:0:0/%2:0:0:0")
                              .arg(n)
                              .arg(host);
        break;
    case Bus::CardSlot:
        device =
            root() +
            QStringLiteral("/devices/pci0000:00/0000:00:1e.6/mmc_host/mmc%1/mmc%1:0001").arg(n);
        break;
    }
    if (stick.bus == Bus::CardSlot) {
        disk = QStringLiteral("mmcblk%1").arg(n);
        partition = disk + QStringLiteral("p1");
    } else {
        disk = QStringLiteral("sd") + QChar(u'a' + n);
        partition = disk + QLatin1Char('1');
    }
    const QString diskDir = device + QStringLiteral("/block/") + disk;
    const QString partitionDir = diskDir + QLatin1Char('/') + partition;
    // Makes the device and disk folders above it as well, which the writes below rely on.
    QVERIFY(QDir().mkpath(partitionDir));
    if (stick.bus == Bus::Usb) {
        // The root hub's, the port's device's and its interface's; the hub is shared.
        for (const QString &usbDevice :
             {QFileInfo(usbPort).path(), usbPort, usbPort + QStringLiteral("/1-%1:1.0").arg(n)}) {
            const QString subsystem = usbDevice + QStringLiteral("/subsystem");
            // QFile::link() does not replace an existing entry, so from the second stick on the
            // hub's link has to be skipped, or the check in link() would fail.
            if (!QFileInfo(subsystem).isSymLink())
                link(root() + QStringLiteral("/bus/usb"), subsystem);
        }
    }

    const auto writeField = [&](const char *name, const QByteArray &value) {
        if (!value.isEmpty())
            write(device + QLatin1Char('/') + QLatin1String(name), value + '\n');
    };
    if (stick.bus == Bus::CardSlot) {
        writeField("type", stick.cardType);
        writeField("name", stick.cardName);
    } else {
        if (!stick.inquiry.isEmpty())
            write(device + QStringLiteral("/inquiry"), stick.inquiry);
        writeField("vendor", stick.vendor);
        writeField("model", stick.model);
        writeField("rev", stick.revision);
    }

    // A disk has 16 minor numbers. With volumeNumber 7:3, a partitioned first stick gets 8:16 for
    // the disk and 7:3 for its partition; an unpartitioned one gets 7:3 for the disk and 8:17 for
    // the partition folder, which is made either way.
    const QString diskNumber = QStringLiteral("8:%1").arg(16 * n);
    const QString volumeDir = stick.partitioned ? partitionDir : diskDir;
    write(diskDir + QStringLiteral("/removable"), stick.removable ? "1\n" : "0\n");
    write(diskDir + QStringLiteral("/dev"),
          (stick.partitioned ? diskNumber : stick.volumeNumber).toLatin1() + '\n');
    link(device, diskDir + QStringLiteral("/device"));
    write(partitionDir + QStringLiteral("/partition"), "1\n");
    write(partitionDir + QStringLiteral("/dev"),
          (stick.partitioned ? stick.volumeNumber : QStringLiteral("8:%1").arg(16 * n + 1))
                  .toLatin1() +
              '\n');

    link(diskDir, root() + QStringLiteral("/block/") + disk);
    link(diskDir, root() + QStringLiteral("/class/block/") + disk);
    link(partitionDir, root() + QStringLiteral("/class/block/") + partition);
    if (stick.linkDeviceNumber)
        link(volumeDir, root() + QStringLiteral("/dev/block/") + stick.volumeNumber);
    if (!stick.sourceName.isEmpty())
        link(volumeDir, root() + QStringLiteral("/class/block/") + stick.sourceName);
}

QByteArray SysfsFixture::inquiryData(const QByteArray &vendor, const QByteArray &product,
                                     const QByteArray &revision, const QByteArray &vendorSpecific)
{
    // Direct-access device, removable medium, SPC-2, response format 2.
    QByteArray data("\x00\x80\x04\x02\x1f\x00\x00\x00", 8);
    data += vendor + product + revision + vendorSpecific;
    // The additional length counts what follows byte 4: 8 + 8 + 16 + 4 = 36 bytes give 31. It is a
    // single byte, so the data can be at most 260 bytes long.
    data[4] = char(data.size() - 5);
    return data;
}
