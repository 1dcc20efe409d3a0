/*
 * Makes loop volumes, shows them to the fixture as USB sticks and mounts them. Each method returns
 * a pointer that volumes still owns, or nullptr as soon as a step fails.
 */
#include "tests/common/FakeUsbSticks.h"

#include <QFile>
#include <QProcess>

LoopVolume *FakeUsbSticks::newVolume(const QString &label, LoopVolume::FileSystem fileSystem)
{
    // Held by pointer, so an address already handed out stays valid when the list grows.
    volumes.push_back(std::make_unique<LoopVolume>(label, fileSystem));
    return volumes.back()->isValid() ? volumes.back().get() : nullptr;
}

LoopVolume *FakeUsbSticks::add(const QString &label, const QByteArray &inquiry,
                               const QString &mountName)
{
    LoopVolume *volume = newVolume(label);
    if (!volume)
        return nullptr;
    // The stick is known to the fixture before its volume is mounted.
    fixture.add(FakeStick(volume->deviceNumber(), inquiry));
    return volume->mount(mountPoint(mountName)) ? volume : nullptr;
}

LoopVolume *FakeUsbSticks::addStuck(const QString &mountName)
{
    return addHoldingDsStore(QStringLiteral("STUCK"), mountName, DsStore::Immutable);
}

LoopVolume *FakeUsbSticks::addHoldingDsStore(const QString &label, const QString &mountName,
                                             DsStore kind)
{
    LoopVolume *volume = newVolume(label);
    // Filled before the fixture knows it, so no drive appears before it is ready.
    const QString staging = mountPoint(QStringLiteral("staging"));
    if (!volume || !volume->mount(staging))
        return nullptr;
    const QString entry = staging + QStringLiteral("/.DS_Store");
    // The temporary QFile creates an empty file and closes it at the end of the condition, so no
    // open file holds up the unmount below.
    if (!QFile(entry).open(QIODevice::WriteOnly))
        return nullptr;
    // Immutable: not even root may remove it.
    if (kind == DsStore::Immutable &&
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), entry}) != 0)
        return nullptr;
    // The entry and its immutable flag are stored in the volume, so they are there again at the
    // final mount point.
    if (!volume->unmount(staging))
        return nullptr;
    fixture.add(FakeStick(volume->deviceNumber(),
                          SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07")));
    return volume->mount(mountPoint(mountName)) ? volume : nullptr;
}
