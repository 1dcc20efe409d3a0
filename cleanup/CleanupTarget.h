#pragma once

#include "cleanup/CleanupWalk.h"

#include <QString>

// One place to clean, a drive's root folder or a chosen folder, with its statistics.
// Plain value: copied into the progress dialog, filled by the worker, copied into the report.
struct CleanupTarget
{
    // A drive target measures its volume's free space and reads its label here; deviceInfo
    // "Folder" always makes a folder target, even at a mount point.
    CleanupTarget(const QString &path, const QString &deviceInfo);

    // Takes the figures of this target's finished walk. A drive's volume is flushed first,
    // so that its free space after is true and the stick can be pulled at once.
    void recordResults(const CleanupCounts &counts);

    QString targetPath; // always ends with '/'
    QString deviceInfo;
    QString volumeLabel;
    bool isDrive = false;
    qint64 freeSpaceBefore = 0;
    qint64 freeSpaceAfter = 0;
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    qint64 spaceFreed = 0;
};
