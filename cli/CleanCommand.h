#pragma once

#include "cli/CleanOptions.h"
#include "cli/ProgressLine.h"

#include <QTextStream>

class CleanupTarget;
class CleanupWalk;

// brisklo-clean: cleans each PATH as a folder target, and with --all-drives every connected USB
// memory drive as a drive target, and prints their figures.
// Exit status: 0 when every target was cleaned, 1 when one was refused or --all-drives found no
// drive, 2 on a usage error.
class CleanCommand
{
public:
    CleanCommand();
    int run(const QStringList &arguments);

private:
    // The targets to clean, as (path, device text) pairs: the drives first, then the PATHs.
    QList<QPair<QString, QString>> targetsOf(const CleanOptions &options, int &status);
    bool accepts(const QString &path, bool preserveRoot);
    void clean(CleanupTarget &target, CleanupWalk &walk);

    QTextStream out;
    QTextStream err;
    ProgressLine progress;
};
