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
                          //: Where a drive shows its maker and model, a folder that was cleaned
                          //: shows this, as in "/home/ann/Photos/ [Folder]": the kind of target
                          : QCoreApplication::translate("TargetText", "Folder");
}

QString FileCountText(qint64 count)
{
    //: A count that goes into "Removed %1 and %2, %3."
    return QCoreApplication::translate("TargetText", "%1 files", nullptr, PluralCount(count))
        .arg(QLocale().toString(count));
}

QString FolderCountText(qint64 count)
{
    //: A count that goes into "Removed %1 and %2, %3."
    return QCoreApplication::translate("TargetText", "%1 folders", nullptr, PluralCount(count))
        .arg(QLocale().toString(count));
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
        //: The figures of a drive or folder the cleanup never reached, as it was stopped first
        return QCoreApplication::translate("TargetText",
                                           "Not cleaned: the cleanup was stopped before it.");
    case CleanupTarget::Outcome::CouldNotOpen:
        //: The figures of a drive or folder the cleanup could not open; %1 is the system's
        //: reason, such as "No such file or directory"
        return QCoreApplication::translate("TargetText", "Could not be opened: %1")
            .arg(target.failureReason);
    case CleanupTarget::Outcome::Protected:
        if (!target.failureReason.isEmpty())
            //: The figures of a folder refused because Brisklo could not tell whether it lies
            //: inside a system folder; %1 is the system's reason, such as "Access is denied"
            return QCoreApplication::translate("TargetText",
                                               "Refused: Brisklo could not check whether it "
                                               "lies inside a system folder: %1")
                .arg(target.failureReason);
        return QCoreApplication::translate(
            "TargetText",
            "Refused: a system folder, which holds the operating system or its programs.");
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    QString text;
    if (dryRun)
        //: The figures of a preview: what the cleanup would remove. %1 is "3 files", %2
        //: "2 folders", %3 the space it would free ("1.5 MB")
        text = QCoreApplication::translate("TargetText", "Would remove %1 and %2, %3.");
    else
        //: The figures of a cleanup: what it removed. %1 is "3 files", %2 "2 folders", %3 the
        //: space freed ("1.5 MB")
        text = QCoreApplication::translate("TargetText", "Removed %1 and %2, %3.");
    text = text.arg(FileCountText(target.filesRemoved), FolderCountText(target.foldersRemoved),
                    SizeText(target.spaceFreed, sizes));
    if (!target.failures.isEmpty())
        //: A sentence after "Removed %1 and %2, %3.": the files and folders the cleanup could not
        //: remove, or folders it could not read
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TargetText", "%Ln entries not removed or not read.",
                                            nullptr, PluralCount(target.failures.size()));
    if (target.isDrive && !dryRun)
        //: A sentence after "Removed %1 and %2, %3.": the drive's free space before the cleanup
        //: and after it, as "1.5 GB"
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TargetText", "Free space %1 before, %2 after.")
                    .arg(SizeText(target.freeSpaceBefore, sizes),
                         SizeText(target.freeSpaceAfter, sizes));
    return text;
}
