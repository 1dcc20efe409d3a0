#include "shell/DriveEject.h"

#include "cleanup/report/TargetText.h"

#include <QMessageBox>

DriveEject::DriveEject(const QList<CleanupTarget> &targets, QWidget *window)
    : QObject(window)
    , window(window)
    , targets(targets)
{
    QList<QByteArray> rootPaths;
    for (const CleanupTarget &target : targets)
        rootPaths.append(target.nativePath);
    worker.reset(QThread::create([this, rootPaths] { outcomes = Eject::ejectVolumes(rootPaths); }));
    connect(worker.get(), &QThread::finished, this, [this] {
        ejected = true;
        if (tellWanted)
            tell();
    });
    worker->start();
}

DriveEject::~DriveEject()
{
    worker->wait();
}

bool DriveEject::holds(const QByteArray &rootPath) const
{
    for (const CleanupTarget &target : targets) {
        if (target.nativePath == rootPath)
            return true;
    }
    return false;
}

void DriveEject::tellWhenEjected()
{
    tellWanted = true;
    if (ejected)
        tell();
}

// One message for all the targets: each drive that can be removed, each that could not be
// ejected with the system's reason.
void DriveEject::tell()
{
    QStringList lines;
    bool allEjected = true;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const CleanupTarget &target = targets.at(i);
        const Eject::Outcome &outcome = outcomes.at(i);
        if (outcome.ejected) {
            //: %1 is a drive's folder, %2 its device, e.g. "SanDisk 1.00 Cruzer Blade"
            lines.append(
                tr("You can now remove %1 [%2].").arg(target.targetPath, DeviceText(target)));
            continue;
        }
        allEjected = false;
        //: %3 is the system's reason, e.g. "target is busy (in use by vlc (1234))"
        lines.append(tr("%1 [%2] could not be ejected: %3")
                         .arg(target.targetPath, DeviceText(target), outcome.reason));
    }
    auto *message = new QMessageBox(allEjected ? QMessageBox::Information : QMessageBox::Warning,
                                    QStringLiteral("Brisklo"), lines.join(QStringLiteral("\n\n")),
                                    QMessageBox::Ok, window);
    message->setTextFormat(Qt::PlainText); // paths, devices and process names are not markup
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
    deleteLater();
}
