#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A real volume for tests that run as root: a small file-system image attached to a free loop
// device. Everything it mounted is unmounted, and the loop device detached, when it goes away.
class LoopVolume
{
public:
    // Ext4WithoutFileType: listings give no entry type, so every entry must be examined.
    enum class FileSystem { Ext4, Ext4WithoutFileType, ExFat, Btrfs };

    // An empty label makes a volume without one.
    explicit LoopVolume(const QString &label, FileSystem fileSystem = FileSystem::Ext4);
    ~LoopVolume();
    LoopVolume(const LoopVolume &) = delete;
    LoopVolume &operator=(const LoopVolume &) = delete;

    // Whether the image could be made and attached.
    bool isValid() const { return !loopDevice.isEmpty(); }
    QString device() const { return loopDevice; } // "/dev/loopN"
    QString deviceName() const;                   // "loopN"
    QString deviceNumber() const;                 // "7:N"

    // Mounts the volume (creating the folder), or binds folder of it (relative to its first
    // mount point) at mountPoint.
    bool mount(const QString &mountPoint);
    bool bind(const QString &folder, const QString &mountPoint);
    bool unmount(const QString &mountPoint);
    // Mounts the volume on a folder of its own; its path, or empty when that failed.
    QString mountPrivately();

    // True when running as root, which the loop devices need.
    static bool canMount();

private:
    QTemporaryDir imageDir;
    FileSystem fileSystem;
    QString loopDevice;
    QStringList mountPoints; // most recent last
};
