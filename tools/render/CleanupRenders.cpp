#include "tools/render/CleanupRenders.h"

#include "cleanup/CleanupReport.h"
#include "cleanup/wndProgress.h"
#include "cleanup/wndResults.h"

#include <QTextBrowser>

std::unique_ptr<QWidget> progressMidCleanup(QWidget *parent)
{
    auto dialog = std::make_unique<wndProgress>(parent);
    dialog->showStatus(QStringLiteral("Cleaning up /media/ann/HOLIDAY/ HOLIDAY [Generic  8.07 "
                                      "Flash Disk       ]"));
    // Five seconds of creeping.
    for (int tick = 0; tick < 50; ++tick)
        dialog->OnProgressUpdate();
    return dialog;
}

std::unique_ptr<QWidget> resultsOfDriveAndFolder(QWidget *parent)
{
    // Paths that are no mount points: the figures are set here, not measured.
    CleanupTarget drive(QStringLiteral("/media/ann/HOLIDAY"),
                        QStringLiteral("Generic  8.07 Flash Disk       "));
    drive.isDrive = true;
    drive.volumeLabel = QStringLiteral("HOLIDAY");
    drive.freeSpaceBefore = 3'874'512'896;
    drive.freeSpaceAfter = 3'881'205'760;
    drive.spaceFreed = 6'692'864;
    drive.filesRemoved = 412;
    drive.foldersRemoved = 9;
    CleanupTarget folder(QStringLiteral("/home/ann/Photos"), QStringLiteral("Folder"));
    folder.spaceFreed = 1'536;
    folder.filesRemoved = 3;
    folder.failures = {{"/home/ann/Photos/Shared/.DS_Store", QStringLiteral("Permission denied")}};

    auto dialog = std::make_unique<wndResults>(parent);
    dialog->targets = {drive, folder};
    // What ShowReport() puts in, without its modal loop.
    dialog->findChild<QTextBrowser *>(QStringLiteral("textBrowser"))
        ->setHtml(CleanupReportHtml(dialog->targets));
    return dialog;
}
