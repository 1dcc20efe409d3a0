#include "cleanup/report/DetailsFile.h"

#include "cleanup/report/CleanupDetailsModel.h"
#include "cleanup/report/TargetText.h"
#include "cleanup/text/PrintedPath.h"
#include "cleanup/text/SafeText.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextStream>

bool WriteCleanupDetails(QIODevice &device, const QList<CleanupTarget> &targets, bool dryRun)
{
    QTextStream out(&device);
    out.setEncoding(QStringConverter::Utf8);
    for (const CleanupTarget &target : targets) {
        //: A line of a saved details file, before a tab and the folder of the drive or the
        //: folder that was cleaned
        out << QCoreApplication::translate("DetailsFile", "Target path") << '\t'
            << PrintedPath::of(target.nativePath) << '\n';
        //: A line of a saved details file, before a tab and the drive's maker and model (or
        //: "Folder")
        out << QCoreApplication::translate("DetailsFile", "Device info") << '\t'
            << SafeText::escaped(DeviceText(target)) << '\n';
        if (target.isDrive)
            //: A line of a saved details file, before a tab and the name of the drive's volume
            out << QCoreApplication::translate("DetailsFile", "Volume label") << '\t'
                << SafeText::escaped(target.volumeLabel) << '\n';
        out << CleanupFiguresText(target, dryRun, SizeForm::Exact) << '\n';
        const CleanupDetailsModel model(target, dryRun);
        for (int row = 0; row < model.rowCount(); ++row)
            out << model.rowText(row) << '\n';
        out << '\n';
    }
    out.flush();
    return out.status() == QTextStream::Ok;
}
