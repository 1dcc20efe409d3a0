#include "cleanup/CleanupTarget.h"

CleanupTarget::CleanupTarget(const QString &path, const QString &deviceInfo)
    : targetPath(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'))
    , deviceInfo(deviceInfo)
{}
