/*
 * Joins a file name to the runtime folder Qt reports, or to the temporary folder when it reports
 * none.
 */
#include "platform/linux/RuntimeFolder.h"

#include <QDir>
#include <QStandardPaths>

QString runtimeFilePath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(name);
}
