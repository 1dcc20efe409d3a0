#pragma once

#include <QString>
#include <QTemporaryDir>

// A labelled ext4 image, loop-mounted on a temporary folder for the life of the object: a real
// volume with real free space and label. Mounting needs root; check isMounted() and skip
// otherwise. The destructor unmounts (the loop device goes with it) and removes the image.
class LoopMountedImage
{
public:
    explicit LoopMountedImage(const QString &label, int megabytes = 16);
    ~LoopMountedImage();
    LoopMountedImage(const LoopMountedImage &) = delete;
    LoopMountedImage &operator=(const LoopMountedImage &) = delete;

    bool isMounted() const { return mounted; }
    QString mountPoint() const { return folder.filePath(QStringLiteral("mnt")); }
    // Why the mount failed, for the skip message.
    QString failure() const { return failureText; }

private:
    bool run(const QString &program, const QStringList &arguments);

    QTemporaryDir folder;
    bool mounted = false;
    QString failureText;
};
