/*
 * Builds the path of the program's per-user state folder, with forward slashes, without creating
 * it.
 */
#include "platform/StateFolder.h"

#include <QDir>
#include <QStandardPaths>

QString StateFolder()
{
    QString base = qEnvironmentVariable("LOCALAPPDATA");
    // An unset variable reads as empty too, so both cases take Qt's location.
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::fromNativeSeparators(base) + QStringLiteral("/Brisklo");
}
