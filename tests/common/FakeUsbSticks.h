#pragma once

#include "tests/common/LoopVolume.h"
#include "tests/common/SysfsFixture.h"

#include <QTemporaryDir>
#include <memory>
#include <vector>

// Real volumes that drive discovery takes for USB sticks: loop-mounted images below one
// temporary folder, identified through a sysfs fixture (point BRISKLO_SYSFS_ROOT at
// sysfsRoot()). Needs root. Everything is unmounted and detached when it goes away.
class FakeUsbSticks
{
public:
    QString sysfsRoot() const { return fixture.root(); }
    SysfsFixture &sysfs() { return fixture; }
    QString mountPoint(const QString &name) const { return mountRoot.filePath(name); }

    // A volume of its own, not yet known to the fixture nor mounted; nullptr when it could not
    // be made.
    LoopVolume *newVolume(const QString &label,
                          LoopVolume::FileSystem fileSystem = LoopVolume::FileSystem::Ext4);

    // An ext4 volume (without a label when it is empty) with the stick's INQUIRY data, mounted
    // at mountPoint(mountName); nullptr when any step failed.
    LoopVolume *add(const QString &label, const QByteArray &inquiry, const QString &mountName);
    // A stick ("Generic Flash Disk") like add()'s whose root holds a ".DS_Store" that not even
    // root may remove (immutable), so its cleanup cannot be complete.
    LoopVolume *addStuck(const QString &mountName);
    // A stick ("Generic Flash Disk") labelled label whose root holds a ".DS_Store" from the
    // moment it appears; one that not even root may remove when immutable.
    enum class DsStore { Removable, Immutable };
    LoopVolume *addHoldingDsStore(const QString &label, const QString &mountName, DsStore kind);

    // Unmounts and detaches every volume.
    void clear() { volumes.clear(); }

private:
    QTemporaryDir mountRoot; // outlives the volumes mounted below it
    SysfsFixture fixture;
    std::vector<std::unique_ptr<LoopVolume>> volumes;
};
