#include "tests/common/LoopVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr qint64 ImageSize = 8 * 1024 * 1024;

// Runs a tool to its end; its standard output, or nothing when it failed.
std::optional<QByteArray> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardError().constData());
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace

LoopVolume::LoopVolume(const QString &label, FileSystem fileSystem)
    : fileSystem(fileSystem)
{
    const QString image = imageDir.filePath(QStringLiteral("volume.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(ImageSize))
        return;
    file.close();
    const bool made =
        fileSystem == FileSystem::Ext4
            ? run(QStringLiteral("mkfs.ext4"), label.isEmpty()
                                                   ? QStringList{"-q", image}
                                                   : QStringList{"-q", "-L", label, image})
                  .has_value()
            : run(QStringLiteral("mkfs.exfat"),
                  label.isEmpty() ? QStringList{image} : QStringList{"-L", label, image})
                  .has_value();
    if (!made)
        return;
    if (const auto device = run(QStringLiteral("losetup"), {"-f", "--show", image}))
        loopDevice = QString::fromLocal8Bit(device->trimmed());
}

LoopVolume::~LoopVolume()
{
    while (!mountPoints.isEmpty()) {
        const QString mountPoint = mountPoints.takeLast();
        if (!run(QStringLiteral("umount"), {mountPoint}))
            run(QStringLiteral("umount"), {"-l", mountPoint});
    }
    if (isValid())
        run(QStringLiteral("losetup"), {"-d", loopDevice});
}

QString LoopVolume::deviceName() const
{
    return QFileInfo(loopDevice).fileName();
}

QString LoopVolume::deviceNumber() const
{
    QFile dev(QStringLiteral("/sys/class/block/%1/dev").arg(deviceName()));
    return dev.open(QIODevice::ReadOnly) ? QString::fromLatin1(dev.readAll().trimmed()) : QString();
}

bool LoopVolume::mount(const QString &mountPoint)
{
    if (!isValid() || !QDir().mkpath(mountPoint))
        return false;
    const bool mounted =
        fileSystem == FileSystem::Ext4
            ? run(QStringLiteral("mount"), {loopDevice, mountPoint}).has_value()
            : run(QStringLiteral("mount.exfat-fuse"), {loopDevice, mountPoint}).has_value();
    if (mounted)
        mountPoints.append(mountPoint);
    return mounted;
}

bool LoopVolume::bind(const QString &folder, const QString &mountPoint)
{
    if (mountPoints.isEmpty() || !QDir().mkpath(mountPoint))
        return false;
    const QString source = mountPoints.first() + QLatin1Char('/') + folder;
    if (!QDir().mkpath(source) || !run(QStringLiteral("mount"), {"--bind", source, mountPoint}))
        return false;
    mountPoints.append(mountPoint);
    return true;
}

QString LoopVolume::mountPrivately()
{
    const QString mountPoint = imageDir.filePath(QStringLiteral("mnt"));
    return mount(mountPoint) ? mountPoint : QString();
}

bool LoopVolume::unmount(const QString &mountPoint)
{
    if (!mountPoints.contains(mountPoint) || !run(QStringLiteral("umount"), {mountPoint}))
        return false;
    mountPoints.removeOne(mountPoint);
    return true;
}

bool LoopVolume::canMount()
{
    return QFileInfo(QStringLiteral("/proc/self")).ownerId() == 0;
}
