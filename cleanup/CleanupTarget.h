#pragma once

#include <QString>

// One place to clean, a drive's root folder or a chosen folder, with its statistics.
struct CleanupTarget
{
    CleanupTarget(const QString &path, const QString &deviceInfo);

    QString targetPath;
    QString deviceInfo;
    QString volumeLabel;
    bool isDrive = false;
    qint64 freeSpaceBefore = 0;
    qint64 freeSpaceAfter = 0;
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    qint64 spaceFreed = 0;
};
