#pragma once

#include "cleanup/CleanupRun.h"
#include "cli/CleanOptions.h"
#include "cli/ProgressLine.h"

#include <QTextStream>

// brisklo-clean: cleans each PATH as a folder target, and with --all-drives every connected USB
// memory drive as a drive target, and prints their figures.
// Exit status: 0 when every target was cleaned completely; 1 when a target was refused or could
// not be opened, when anything the rules select could not be removed or a folder could not be
// read, or when --all-drives found no drive; 2 on a usage error or a --rule that can never match.
class CleanCommand : private CleanupObserver
{
public:
    CleanCommand();
    int run(const QStringList &arguments);

private:
    void listDrives();
    // The rules to clean with; unusable ones are left out with a warning, and flag the
    // command line as wrong when it gave them.
    QStringList usableRules(bool &commandLineWrong);
    // The drives first, then the PATHs.
    QList<CleanupTarget> targets(int &status);
    int tell(const CleanupTarget &target);

    void targetStarting(const CleanupTarget &target) override;
    void removed(const QByteArray &path, RemovedKind kind, qint64 size) override;
    void targetFinished(const CleanupTarget &target) override;

    QTextStream out;
    QTextStream err;
    QTextStream *report; // stdout, or stderr where stdout carries raw paths
    ProgressLine progress;
    CleanOptions options;
    QStringList removedHere;            // of the target being cleaned, for --list --json
    QList<QStringList> removedByTarget; // of each target cleaned, for --list --json
    bool reportedAny = false;
    int status = 0;
};
