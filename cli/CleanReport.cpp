#include "cli/CleanReport.h"

#include "cleanup/FormatSize.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CleanReport {

QString text(const CleanupTarget &target)
{
    if (target.isDrive)
        return QStringLiteral("Target path: %1\n"
                              "Device info: %2\n"
                              "Volume label: %3\n"
                              "Free space before cleanup: %4\n"
                              "Free space after cleanup: %5\n"
                              "Space freed: %6\n"
                              "Total files removed: %7\n"
                              "Total folders removed: %8\n")
            .arg(target.targetPath, target.deviceInfo, target.volumeLabel,
                 FormatSize(target.freeSpaceBefore), FormatSize(target.freeSpaceAfter),
                 FormatSize(target.spaceFreed))
            .arg(target.filesRemoved)
            .arg(target.foldersRemoved);
    return QStringLiteral("Target path: %1\n"
                          "Total files removed: %2\n"
                          "Total folders removed: %3\n"
                          "Total space freed: %4\n")
        .arg(target.targetPath)
        .arg(target.filesRemoved)
        .arg(target.foldersRemoved)
        .arg(FormatSize(target.spaceFreed));
}

QByteArray json(const QList<CleanupTarget> &targets)
{
    QJsonArray array;
    for (const CleanupTarget &target : targets) {
        array.append(QJsonObject{
            {QStringLiteral("targetPath"), target.targetPath},
            {QStringLiteral("deviceInfo"), target.deviceInfo},
            {QStringLiteral("volumeLabel"), target.volumeLabel},
            {QStringLiteral("isDrive"), target.isDrive},
            {QStringLiteral("freeSpaceBefore"), target.freeSpaceBefore},
            {QStringLiteral("freeSpaceAfter"), target.freeSpaceAfter},
            {QStringLiteral("filesRemoved"), target.filesRemoved},
            {QStringLiteral("foldersRemoved"), target.foldersRemoved},
            {QStringLiteral("spaceFreed"), target.spaceFreed},
        });
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace CleanReport
