#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fake USB stick (or another disk, see bus) for SysfsFixture. The volume with volumeNumber
// (a real loop device's "MAJ:MIN", say) becomes the stick's first partition, or the whole disk.
struct FakeStick
{
    // Where the disk hangs in the device tree.
    enum class Bus {
        Usb,      // a SCSI disk below a USB port's device and interface
        Sata,     // a SCSI disk below an ATA port
        CardSlot, // an mmcblk disk below an MMC host: no SCSI, a card type and name instead
    };

    explicit FakeStick(QString volumeNumber, QByteArray inquiry = {})
        : volumeNumber(std::move(volumeNumber))
        , inquiry(std::move(inquiry))
    {}

    QString volumeNumber;
    QByteArray inquiry; // device/inquiry; left out when empty
    QString sourceName; // when set, also linked as class/block/<sourceName>
    QByteArray vendor;  // device/vendor, model and rev, each with a final line feed;
    QByteArray model;   // left out when empty
    QByteArray revision;
    bool removable = true;
    Bus bus = Bus::Usb;
    QByteArray cardType = "SD"; // CardSlot: device/type ("MMC" for built-in eMMC storage)
    QByteArray cardName;        // CardSlot: device/name, the card's product name
    bool partitioned = true;
    bool linkDeviceNumber = true; // dev/block/<volumeNumber>
};

// A sysfs tree, laid out like the kernel's for USB sticks, for BRISKLO_SYSFS_ROOT:
// devices/.../usb1/1-N/1-N:1.0/hostH/targetH:0:0/H:0:0:0/{vendor,model,rev,inquiry},
// .../H:0:0:0/block/sdX/{removable,dev,device}, .../sdX/sdX1/{partition,dev} and the links
// block/sdX, class/block/sdX1, dev/block/MAJ:MIN into that tree; usb1, 1-N and 1-N:1.0 link
// their subsystem to bus/usb. A SATA disk hangs below .../ataN/ instead, a card slot's disk is
// .../mmc_host/mmcN/mmcN:0001/block/mmcblkN/mmcblkNp1.
class SysfsFixture
{
public:
    SysfsFixture();

    QString root() const { return dir.path(); }
    void add(const FakeStick &stick);

    // Standard INQUIRY data of a removable device: the 8-byte header, then the fields as given
    // (8, 16 and 4 bytes), then the vendor-specific bytes when there are any.
    static QByteArray inquiryData(const QByteArray &vendor, const QByteArray &product,
                                  const QByteArray &revision,
                                  const QByteArray &vendorSpecific = {});

private:
    QTemporaryDir dir;
    int sticks = 0;
};
