#include "cleanup/report/TargetText.h"

#include "cleanup/text/FormatSize.h"
#include "config/DeviceText.h"

#include <QCoreApplication>
#include <QLocale>

#include <limits>

int PluralCount(qint64 count)
{
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

QString DeviceText(const CleanupTarget &target)
{
    return target.isDrive ? ShownDeviceText(target.deviceInfo)
                          : QCoreApplication::translate("TargetText", "Folder");
}

QString FileCountText(qint64 count)
{
    return QCoreApplication::translate("TargetText", "%1 files", nullptr, PluralCount(count))
        .arg(count);
}

QString FolderCountText(qint64 count)
{
    return QCoreApplication::translate("TargetText", "%1 folders", nullptr, PluralCount(count))
        .arg(count);
}

QString SizeText(qint64 bytes, SizeForm form)
{
    if (form == SizeForm::Rounded)
        return RoundedSize(bytes);
    //: An exact size in a saved text: "1 byte", "41,216 bytes"
    return QCoreApplication::translate("TargetText", "%1 bytes", nullptr, PluralCount(bytes))
        .arg(QLocale().toString(bytes));
}

QString CleanupFiguresText(const CleanupTarget &target, bool dryRun, SizeForm sizes)
{
    switch (target.outcome) {
    case CleanupTarget::Outcome::Pending:
        return QCoreApplication::translate("TargetText",
                                           "Not cleaned: the cleanup was stopped before it.");
    case CleanupTarget::Outcome::CouldNotOpen:
        return QCoreApplication::translate("TargetText", "Could not be opened: %1")
            .arg(target.openFailure);
    case CleanupTarget::Outcome::Protected:
        return QCoreApplication::translate(
            "TargetText",
            "Refused: a system folder, which holds the operating system or its programs.");
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    QString text =
        (dryRun ? QCoreApplication::translate("TargetText", "Would remove %1 and %2, %3.")
                : QCoreApplication::translate("TargetText", "Removed %1 and %2, %3."))
            .arg(FileCountText(target.filesRemoved), FolderCountText(target.foldersRemoved),
                 SizeText(target.spaceFreed, sizes));
    if (!target.failures.isEmpty())
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TargetText", "%n not removed or not read.", nullptr,
                                            int(target.failures.size()));
    if (target.isDrive && !dryRun)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TargetText", "Free space %1 before, %2 after.")
                    .arg(SizeText(target.freeSpaceBefore, sizes),
                         SizeText(target.freeSpaceAfter, sizes));
    return text;
}
