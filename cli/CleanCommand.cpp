#include "cli/CleanCommand.h"

#include "BriskloVersion.h"
#include "cleanup/SafeText.h"
#include "cli/CleanReport.h"
#include "config/AppSettings.h"
#include "drives/DriveEnumerator.h"
#include "platform/FileTree.h"
#include "platform/Terminal.h"

#include <cstdio>

namespace {
const QString folderDeviceInfo = QStringLiteral("Folder");
} // namespace

CleanCommand::CleanCommand()
    : out(stdout)
    , err(stderr)
    , report(&out)
    , progress(err, Terminal::standardErrorIsTerminal())
{}

int CleanCommand::run(const QStringList &arguments)
{
    CleanCommandLine commandLine;
    switch (commandLine.parse(arguments)) {
    case CleanCommandLine::Outcome::Help:
        out << commandLine.usage();
        return 0;
    case CleanCommandLine::Outcome::Version:
        out << "brisklo-clean " << BriskloVersion << '\n';
        return 0;
    case CleanCommandLine::Outcome::UsageError:
        err << "brisklo-clean: " << commandLine.error() << "\n\n" << commandLine.usage();
        return 2;
    case CleanCommandLine::Outcome::Run:
        break;
    }
    options = commandLine.options();
    if (options.listDrives) {
        listDrives();
        return 0;
    }
    bool commandLineWrong = false;
    const QStringList rules = usableRules(commandLineWrong);
    if (commandLineWrong)
        return 2;
    if (options.nullSeparated)
        report = &err;

    const std::atomic_bool neverStop{false};
    CleanupRun cleanup(rules, neverStop);
    cleanup.setDryRun(options.dryRun);
    if (options.preserveRoot)
        cleanup.protectFolder(FileTree::systemRoot());
    cleanup.setObserver(this);
    QList<CleanupTarget> cleaned = targets(status);
    cleanup.clean(cleaned);
    if (options.json) {
        cleaned.removeIf([](const CleanupTarget &target) {
            return target.outcome != CleanupTarget::Outcome::Cleaned;
        });
        out << CleanReport::json(cleaned, options.dryRun,
                                 options.list ? &removedByTarget : nullptr);
    }
    return status;
}

void CleanCommand::listDrives()
{
    DriveEnumerator enumerator;
    enumerator.Enumerate();
    for (const DriveInfo &drive : std::as_const(enumerator.drives))
        out << SafeText::escaped(drive.nativeRootPath) << ' ' << SafeText::escaped(drive.label)
            << "    [" << SafeText::escaped(drive.fullDescriptionBytes()) << "]\n";
}

QStringList CleanCommand::usableRules(bool &commandLineWrong)
{
    QStringList rules;
    for (const QString &rule : options.rulesGiven ? options.rules : ReadCleanupRules()) {
        const QString problem = RuleMatcher::problemWith(rule);
        if (problem.isEmpty()) {
            rules.append(rule);
            continue;
        }
        err << "brisklo-clean: rule '" << SafeText::escaped(rule)
            << "' can never match a name: " << problem << '\n';
        commandLineWrong = commandLineWrong || options.rulesGiven;
    }
    return rules;
}

QList<CleanupTarget> CleanCommand::targets(int &status)
{
    QList<CleanupTarget> targets;
    if (options.allDrives) {
        DriveEnumerator enumerator;
        if (enumerator.Enumerate() == 0) {
            err << "brisklo-clean: No USB Drives found to cleanup.\n";
            status = 1;
        }
        for (const DriveInfo &drive : std::as_const(enumerator.drives))
            targets.append(
                CleanupTarget::fromNativePath(drive.nativeRootPath, drive.description().trimmed()));
    }
    for (const QByteArray &path : std::as_const(options.paths))
        targets.append(CleanupTarget::fromNativePath(path, folderDeviceInfo));
    return targets;
}

void CleanCommand::targetStarting(const CleanupTarget &target)
{
    removedHere.clear();
    progress.start(SafeText::escaped(target.nativePath));
}

void CleanCommand::removed(const QByteArray &path, RemovedKind, qint64)
{
    if (options.nullSeparated) {
        out.flush();
        std::fwrite(path.constData(), 1, size_t(path.size()) + 1, stdout); // with its NUL
    } else if (options.list && options.json) {
        removedHere.append(SafeText::escaped(path));
    } else if (options.list) {
        out << SafeText::escaped(path) << '\n';
    }
    progress.removed();
}

void CleanCommand::targetFinished(const CleanupTarget &target)
{
    progress.finish();
    out.flush();
    if (tell(target) != 0)
        status = 1;
}

// Says on stderr what went wrong with the target, and prints its figures when it was
// cleaned; non-zero when anything went wrong.
int CleanCommand::tell(const CleanupTarget &target)
{
    const QString path = SafeText::escaped(target.nativePath);
    switch (target.outcome) {
    case CleanupTarget::Outcome::CouldNotOpen:
        err << "brisklo-clean: cannot clean '" << path << "': " << target.openFailure << '\n';
        return 1;
    case CleanupTarget::Outcome::Protected:
        err << "brisklo-clean: refusing to clean '" << path
            << "', the root folder (use --no-preserve-root to override)\n";
        return 1;
    case CleanupTarget::Outcome::Pending:
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    for (const CleanupProblem &note : target.notes)
        err << "brisklo-clean: note: not entering '" << SafeText::escaped(note.path)
            << "': " << note.reason << '\n';
    for (const CleanupProblem &failure : target.failures)
        err << "brisklo-clean: cannot " << (failure.reading ? "read" : "remove") << " '"
            << SafeText::escaped(failure.path) << "': " << failure.reason << '\n';
    err.flush();
    if (options.json) {
        removedByTarget.append(removedHere);
    } else {
        *report << (reportedAny ? "\n" : "") << CleanReport::text(target, options.dryRun);
        reportedAny = true;
    }
    return target.failures.isEmpty() ? 0 : 1;
}
