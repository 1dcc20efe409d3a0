#include "tests/common/FakeUsbSticks.h"

LoopVolume *FakeUsbSticks::newVolume(const QString &label, LoopVolume::FileSystem fileSystem)
{
    volumes.push_back(std::make_unique<LoopVolume>(label, fileSystem));
    return volumes.back()->isValid() ? volumes.back().get() : nullptr;
}

LoopVolume *FakeUsbSticks::add(const QString &label, const QByteArray &inquiry,
                               const QString &mountName)
{
    LoopVolume *volume = newVolume(label);
    if (!volume)
        return nullptr;
    fixture.add(FakeStick(volume->deviceNumber(), inquiry));
    return volume->mount(mountPoint(mountName)) ? volume : nullptr;
}
