#pragma once

#include "cli/CleanOptions.h"
#include "cli/ProgressLine.h"

#include <QTextStream>

class CleanupTarget;
class CleanupWalk;

// brisklo-clean: cleans each PATH as a folder target and prints its figures.
// Exit status: 0 when every PATH was cleaned, 1 when one was refused, 2 on a usage error.
class CleanCommand
{
public:
    CleanCommand();
    int run(const QStringList &arguments);

private:
    bool accepts(const QString &path, bool preserveRoot);
    void clean(CleanupTarget &target, CleanupWalk &walk);

    QTextStream out;
    QTextStream err;
    ProgressLine progress;
};
