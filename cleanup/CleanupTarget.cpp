#include "cleanup/CleanupTarget.h"

#include "platform/Volume.h"

CleanupTarget::CleanupTarget(const QString &path, const QString &deviceInfo)
    : targetPath(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'))
    , deviceInfo(deviceInfo)
    , isDrive(Volume::isMountPoint(targetPath) && deviceInfo != QLatin1String("Folder"))
{
    if (!isDrive)
        return;
    freeSpaceBefore = Volume::bytesAvailable(targetPath).value_or(0);
    volumeLabel = Volume::label(targetPath);
}
