#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QList>

class QIODevice;

// Writes the details of every target as UTF-8 text: per target its path, device, label and
// figures, then one line per row of its details, the cells separated by tabs. False when the
// device refuses the text.
bool WriteCleanupDetails(QIODevice &device, const QList<CleanupTarget> &targets,
                         bool dryRun = false);
