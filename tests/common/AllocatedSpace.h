#pragma once

#include <QString>
#include <QStringList>

// The space the volume has allocated to each of these entries, as the system tells it, summed
// (a link's own, not its target's): what removing them gives back when nothing else names
// their data.
qint64 allocatedSpace(const QStringList &paths);
