/*
 * Creates an image file, formats it and mounts it, each step by an external tool that has to
 * succeed before the next runs. The first failure is kept as text, and only a mount that succeeded
 * is undone at the end.
 */
#include "tests/common/LoopMountedImage.h"

#include <QDir>
#include <QFile>
#include <QProcess>

LoopMountedImage::LoopMountedImage(const QString &label, int megabytes)
{
    const QString image = folder.filePath(QStringLiteral("volume.img"));
    QFile file(image);
    // Widening before the shift keeps large sizes from overflowing an int; 16 gives 16777216
    // bytes.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(megabytes) << 20)) {
        failureText = QStringLiteral("cannot create ") + image;
        return;
    }
    file.close();
    QDir(folder.path()).mkdir(QStringLiteral("mnt"));
    mounted = run(QStringLiteral("mkfs.ext4"), {"-q", "-L", label, image}) &&
              run(QStringLiteral("mount"), {"-o", "loop", image, mountPoint()});
}

LoopMountedImage::~LoopMountedImage()
{
    if (mounted)
        run(QStringLiteral("umount"), {mountPoint()});
}

bool LoopMountedImage::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A program that could not start prints nothing, so the process error stands in for its
    // output.
    failureText =
        program + QStringLiteral(": ") + (output.isEmpty() ? process.errorString() : output);
    return false;
}
