#pragma once

#include "platform/Eject.h"

#include <QCoreApplication>
#include <QList>

class QWidget;
struct CleanupTarget;

// "Clean up and eject": after the cleanup, the drives cleaned are ejected, and the user is told
// which can now be pulled out and what keeps the others.
class DriveEject
{
    Q_DECLARE_TR_FUNCTIONS(DriveEject)

public:
    // Ejects the drive of each target, one outcome per target; the system answers within a
    // moment, unless it asks the user for a password first.
    static QList<Eject::Outcome> eject(const QList<CleanupTarget> &targets);
    // One message for all the targets: each drive that can be removed, each that could not be
    // ejected with the system's reason.
    static void tell(const QList<CleanupTarget> &targets, const QList<Eject::Outcome> &outcomes,
                     QWidget *parent);
};
