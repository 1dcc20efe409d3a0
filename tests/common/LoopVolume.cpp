/*
 * Builds a small file-system image, attaches it to a loop device and keeps track of each place
 * where it is mounted. The constructor goes from image file to mkfs to losetup and stops at the
 * first failure, which leaves loopDevice empty and the object invalid. mount() and bind() add to
 * the list of mount points, unmount() takes from it, and the destructor works through what is left
 * before it detaches the device.
 */
#include "tests/common/LoopVolume.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr qint64 ImageSize = 8 * 1024 * 1024;
constexpr qint64 BtrfsImageSize = 128 * 1024 * 1024; // its smallest volume is about 110 MiB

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
    // Resizing sets the length without writing data, so the file can be sparse even at the Btrfs
    // size.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.resize(fileSystem == FileSystem::Btrfs ? BtrfsImageSize : ImageSize))
        return;
    file.close();
    QString mkfs;
    QStringList arguments;
    switch (fileSystem) {
    case FileSystem::Ext4:
    case FileSystem::Ext4WithoutFileType:
        mkfs = QStringLiteral("mkfs.ext4");
        arguments = {"-q"};
        // The caret switches the ext4 feature off.
        if (fileSystem == FileSystem::Ext4WithoutFileType)
            arguments << "-O"
                      << "^filetype";
        break;
    case FileSystem::ExFat:
        mkfs = QStringLiteral("mkfs.exfat");
        break;
    case FileSystem::Btrfs:
        mkfs = QStringLiteral("mkfs.btrfs");
        arguments = {"-q"};
        break;
    }
    if (!label.isEmpty())
        arguments << "-L" << label;
    // The image has to be the last argument, after the options and the label.
    const bool made = run(mkfs, arguments << image).has_value();
    if (!made)
        return;
    // With --show, losetup prints the device it chose, such as "/dev/loop3" and a newline;
    // trimming leaves the path.
    if (const auto device = run(QStringLiteral("losetup"), {"-f", "--show", image}))
        loopDevice = QString::fromLocal8Bit(device->trimmed());
}

LoopVolume::~LoopVolume()
{
    // Newest first, because a later mount may lie on top of or below an earlier one. This runs
    // before imageDir removes its folder, so a private mount inside it is gone by then.
    while (!mountPoints.isEmpty()) {
        const QString mountPoint = mountPoints.takeLast();
        // A busy mount refuses a plain umount; the lazy one takes it out of the folder tree at
        // once and finishes when its last user is gone.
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
    // exFAT goes through the FUSE helper, the others through the kernel's own mount.
    const bool mounted =
        fileSystem == FileSystem::ExFat
            ? run(QStringLiteral("mount.exfat-fuse"), {loopDevice, mountPoint}).has_value()
            : run(QStringLiteral("mount"), {loopDevice, mountPoint}).has_value();
    if (mounted)
        mountPoints.append(mountPoint);
    return mounted;
}

bool LoopVolume::bind(const QString &folder, const QString &mountPoint)
{
    // A bind needs a mounted volume, since its source is a folder below the first mount point;
    // that folder is made when it does not exist.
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
    // Only mount points this object made are accepted, and a failed umount stays listed so that
    // the destructor tries again.
    if (!mountPoints.contains(mountPoint) || !run(QStringLiteral("umount"), {mountPoint}))
        return false;
    mountPoints.removeOne(mountPoint);
    return true;
}

bool LoopVolume::canMount()
{
    // The entry of a process in /proc belongs to its effective user, so owner 0 means root.
    return QFileInfo(QStringLiteral("/proc/self")).ownerId() == 0;
}
