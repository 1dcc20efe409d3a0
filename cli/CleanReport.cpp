#include "cli/CleanReport.h"

#include "cleanup/FormatSize.h"
#include "cleanup/PrintedPath.h"
#include "cleanup/SafeText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace CleanReport {

namespace {

QString figures(const CleanupTarget &target, bool dryRun)
{
    if (dryRun)
        return QStringLiteral("Files that would be removed: %1\n"
                              "Folders that would be removed: %2\n"
                              "Space that would be freed: %3\n")
            .arg(target.filesRemoved)
            .arg(target.foldersRemoved)
            .arg(FormatSize(target.spaceFreed));
    return QStringLiteral("Total files removed: %1\n"
                          "Total folders removed: %2\n")
               .arg(target.filesRemoved)
               .arg(target.foldersRemoved) +
           (target.isDrive
                ? QString()
                : QStringLiteral("Total space freed: %1\n").arg(FormatSize(target.spaceFreed)));
}

QJsonObject error(const QByteArray &path, const QString &reason)
{
    return QJsonObject{{QStringLiteral("path"), PrintedPath::of(path)},
                       {QStringLiteral("error"), reason}};
}

QJsonArray errorsOf(const CleanupTarget &target)
{
    switch (target.outcome) {
    case CleanupTarget::Outcome::CouldNotOpen:
        return {error(target.nativePath, target.openFailure)};
    case CleanupTarget::Outcome::Protected:
        return {error(target.nativePath, systemFolderRefusal())};
    case CleanupTarget::Outcome::Pending:
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    QJsonArray errors;
    for (const CleanupProblem &failure : target.failures)
        errors.append(error(failure.path, failure.reason));
    return errors;
}

} // namespace

QString systemFolderRefusal()
{
    return QStringLiteral("a system folder (use --no-preserve-root to override)");
}

QString text(const CleanupTarget &target, bool dryRun)
{
    const QString path =
        QStringLiteral("Target path: %1\n").arg(PrintedPath::of(target.nativePath));
    if (!target.isDrive)
        return path + figures(target, dryRun);
    QString report =
        path + QStringLiteral("Device info: %1\n"
                              "Volume label: %2\n"
                              "Free space before cleanup: %3\n")
                   .arg(SafeText::escaped(target.deviceInfo), SafeText::escaped(target.volumeLabel),
                        FormatSize(target.freeSpaceBefore));
    if (!dryRun)
        report += QStringLiteral("Free space after cleanup: %1\n"
                                 "Space freed: %2\n")
                      .arg(FormatSize(target.freeSpaceAfter), FormatSize(target.spaceFreed));
    return report + figures(target, dryRun);
}

QByteArray json(const QList<CleanupTarget> &targets, bool dryRun, const QList<QStringList> *removed)
{
    QJsonArray array;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const CleanupTarget &target = targets[i];
        QJsonObject object{
            {QStringLiteral("targetPath"), PrintedPath::of(target.nativePath)},
            {QStringLiteral("deviceInfo"), target.deviceInfo},
            {QStringLiteral("volumeLabel"), target.volumeLabel},
            {QStringLiteral("isDrive"), target.isDrive},
            {QStringLiteral("dryRun"), dryRun},
            {QStringLiteral("freeSpaceBefore"), target.freeSpaceBefore},
            {QStringLiteral("freeSpaceAfter"), target.freeSpaceAfter},
            {QStringLiteral("filesRemoved"), target.filesRemoved},
            {QStringLiteral("foldersRemoved"), target.foldersRemoved},
            {QStringLiteral("spaceFreed"), target.spaceFreed},
            {QStringLiteral("errors"), errorsOf(target)},
        };
        // A target that a stopped cleanup did not reach has no list: nothing was removed there.
        if (removed)
            object.insert(QStringLiteral("removed"), QJsonArray::fromStringList(removed->value(i)));
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace CleanReport
