#include "shell/DriveEject.h"

#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/report/TargetText.h"

#include <QGuiApplication>
#include <QMessageBox>

QList<Eject::Outcome> DriveEject::eject(const QList<CleanupTarget> &targets)
{
    QList<QByteArray> rootPaths;
    for (const CleanupTarget &target : targets)
        rootPaths.append(target.nativePath);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QList<Eject::Outcome> outcomes = Eject::ejectVolumes(rootPaths);
    QGuiApplication::restoreOverrideCursor();
    return outcomes;
}

void DriveEject::tell(const QList<CleanupTarget> &targets, const QList<Eject::Outcome> &outcomes,
                      QWidget *parent)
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
    QMessageBox message(allEjected ? QMessageBox::Information : QMessageBox::Warning,
                        QStringLiteral("Brisklo"), lines.join(QStringLiteral("\n\n")),
                        QMessageBox::Ok, parent);
    message.setTextFormat(Qt::PlainText); // paths, devices and process names are not markup
    message.exec();
}
