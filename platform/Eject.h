#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Asks the system to make drives safe to pull out, as the desktop's own eject does: each volume
// is unmounted, then its drive is powered off or its medium ejected. Nothing is forced: a drive
// that a program still uses stays mounted, and the answer says what holds it.
namespace Eject {

struct Outcome
{
    bool ejected = false;
    // Why the drive was not ejected, in the system's words, followed by what holds it where the
    // system can tell; empty when it was ejected.
    QString reason;
};

// Ejects the drive of each volume whose root folder (in the system's form, with its final
// separator) is given, each drive once, with every volume of it. One outcome per root path, in
// order; a volume that shares its drive with an earlier one shares that one's outcome. Blocks
// until the system has answered for every drive.
QList<Outcome> ejectVolumes(const QList<QByteArray> &rootPaths);

} // namespace Eject
