#pragma once

#include "cleanup/engine/CleanupRun.h"
#include "cli/CleanOptions.h"
#include "cli/CleanReport.h"
#include "cli/ProgressLine.h"
#include "platform/Eject.h"

#include <QTextStream>

#include <optional>

class DriveEnumerator;

// brisklo-clean: cleans each PATH as a folder target, and with --all-drives every connected USB
// memory drive as a drive target, and prints their figures; with --eject it then ejects each
// drive cleaned.
// Exit status: 0 when every target was cleaned completely; 1 when a target was refused or could
// not be opened, when anything the rules select could not be removed or a folder could not be
// read, when --all-drives found no drive, when the stored rules cannot be read, or when standard
// output could not be written; 2 on a usage error, a --rule that can never match, a rule that
// matches every name without --force-rule, or when no usable rule is left. Interrupted (see
// Interruption), it stops at the next entry, reports what was done, says "stopped" and returns
// Interruption::interruptedExitStatus(). With --eject, also 1 when a target was not ejected.
class CleanCommand : private CleanupObserver
{
public:
    CleanCommand();
    int run(const QStringList &arguments);

private:
    void listDrives();
    // Finds the drives and tells on stderr each one whose device does not answer.
    void findDrives(DriveEnumerator &enumerator);
    void clean(RuleMatcher rules);
    // The rules to clean with; unusable ones are left out with a warning. Non-zero (the exit
    // status) when the cleanup must not run.
    int usableRules(std::optional<RuleMatcher> &matcher);
    // Notes the first failed write to standard output and stops the cleanup: no further entry
    // is removed whose path could not be told.
    void checkOutput();
    // Writes out what is buffered for standard output, then checks it.
    void flushOutput();
    // The drives first, then the PATHs.
    QList<CleanupTarget> targets(int &status);
    int tell(const CleanupTarget &target);
    // Ejects the targets that are connected drives' roots, in order, after their cleanup, and
    // says of each whether it can be pulled out.
    void ejectDrives(const QList<CleanupTarget> &cleaned);

    void targetStarting(const CleanupTarget &target) override;
    void removed(const QByteArray &path, RemovedKind kind, qint64 size) override;
    void targetFinished(const CleanupTarget &target) override;

    // Set in a Windows console only; out and err write to them (see Terminal::consoleDevice).
    std::unique_ptr<QIODevice> consoleOut;
    std::unique_ptr<QIODevice> consoleErr;
    QTextStream out;
    QTextStream err;
    QTextStream *report; // stdout, or stderr where stdout carries raw paths
    ProgressLine progress;
    CleanOptions options;
    std::optional<CleanReport::JsonWriter> json; // with --json
    qsizetype targetsFinished = 0;
    QList<Eject::Outcome> ejections; // of each target, with --eject
    bool reportedAny = false;
    int status = 0;
    std::atomic_bool stopRequested{false};
    QString outputFailure; // why standard output could not be written
};
