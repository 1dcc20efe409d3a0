#pragma once

#include "drives/DriveInfo.h"
#include "platform/RemovableDrives.h"

#include <QList>

// Finds the USB memory drives connected now: every mounted volume whose disk is removable and
// reports SCSI identification. Nothing is cached between runs; failures only leave a drive out.
class DriveEnumerator
{
public:
    // sysfsRoot: where the disks are looked up; tests point it at a fixture.
    explicit DriveEnumerator(
        const QString &sysfsRoot = RemovableDrives::DiskLookup::defaultSysfsRoot());

    // Rescans the mounted volumes, replaces drives and returns their number.
    int Enumerate();

    // True, with info filled, when the mounted volume is a USB memory drive.
    bool QueryDrive(const RemovableDrives::MountEntry &mount, DriveInfo &info) const;

    // The drives found by the last Enumerate(), in mount-point order; each volume once.
    QList<DriveInfo> drives;

private:
    RemovableDrives::DiskLookup disks;
};
