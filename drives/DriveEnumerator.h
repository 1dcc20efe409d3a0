#pragma once

#include "drives/DriveInfo.h"

#include <QList>

// Finds the drives connected now, of every kind: each volume that DriveKinds::of() takes for a
// drive. Nothing is cached between runs; failures only leave a drive out.
class DriveEnumerator
{
public:
    // Rescans the volumes, replaces drives and returns their number.
    int Enumerate();

    // The drives found by the last Enumerate(), in root-path order; each volume once.
    QList<DriveInfo> drives;
};
