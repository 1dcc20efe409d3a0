#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "drives/DriveInfo.h"

// A connected drive as a cleanup target, named by its description and its kind: the one way
// every command and the automatic cleanup make a drive's target.
CleanupTarget DriveTarget(const DriveInfo &drive);
