#pragma once

#include "drives/DriveInfo.h"

#include <QByteArray>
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
    // The root folders, in the system's form, of the volumes whose devices did not answer
    // within a few seconds: they are left out, and the user is told.
    QList<QByteArray> unansweredRootPaths;
};
