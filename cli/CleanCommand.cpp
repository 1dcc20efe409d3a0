#include "cli/CleanCommand.h"

#include "BriskloVersion.h"
#include "cleanup/CleanupTarget.h"
#include "cleanup/CleanupWalk.h"
#include "cleanup/RuleMatcher.h"
#include "cli/CleanReport.h"
#include "config/AppSettings.h"
#include "drives/DriveEnumerator.h"
#include "platform/Terminal.h"

#include <QFileInfo>

#include <cstdio>

namespace {
const QString folderDeviceInfo = QStringLiteral("Folder");
} // namespace

CleanCommand::CleanCommand()
    : out(stdout)
    , err(stderr)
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
    const CleanOptions &options = commandLine.options();
    if (options.listDrives) {
        DriveEnumerator enumerator;
        enumerator.Enumerate();
        for (const DriveInfo &drive : std::as_const(enumerator.drives))
            out << drive.listText() << '\n';
        return 0;
    }
    const RuleMatcher rules(options.rulesGiven ? options.rules : ReadCleanupRules());
    const std::atomic_bool neverStop{false};
    CleanupWalk walk(rules, neverStop);
    walk.setDryRun(options.dryRun);
    if (options.list || progress.isEnabled()) {
        const bool list = options.list;
        walk.setRemovalListener([this, list](const QString &path) {
            if (list)
                out << path << '\n';
            progress.removed();
        });
    }

    int status = 0;
    QList<CleanupTarget> targets;
    for (const auto &[path, deviceInfo] : targetsOf(options, status)) {
        if (!accepts(path, options.preserveRoot)) {
            status = 1;
            continue;
        }
        CleanupTarget target(path, deviceInfo);
        clean(target, walk);
        if (!options.json)
            out << (targets.isEmpty() ? "" : "\n") << CleanReport::text(target);
        targets.append(target);
    }
    if (options.json)
        out << CleanReport::json(targets);
    return status;
}

QList<QPair<QString, QString>> CleanCommand::targetsOf(const CleanOptions &options, int &status)
{
    QList<QPair<QString, QString>> targets;
    if (options.allDrives) {
        DriveEnumerator enumerator;
        if (enumerator.Enumerate() == 0) {
            err << "brisklo-clean: No USB Drives found to cleanup.\n";
            status = 1;
        }
        for (const DriveInfo &drive : std::as_const(enumerator.drives))
            targets.append({drive.rootPath(), drive.description().trimmed()});
    }
    for (const QString &path : options.paths)
        targets.append({path, folderDeviceInfo});
    return targets;
}

bool CleanCommand::accepts(const QString &path, bool preserveRoot)
{
    const QFileInfo folder(path);
    if (!folder.exists()) {
        err << "brisklo-clean: " << path << ": no such folder\n";
        return false;
    }
    if (!folder.isDir()) {
        err << "brisklo-clean: " << path << ": not a folder\n";
        return false;
    }
    if (preserveRoot && folder.canonicalFilePath() == QLatin1String("/")) {
        err << "brisklo-clean: refusing to clean '" << path
            << "', the root folder (use --no-preserve-root to override)\n";
        return false;
    }
    return true;
}

void CleanCommand::clean(CleanupTarget &target, CleanupWalk &walk)
{
    progress.start(target.targetPath);
    const CleanupCounts counts = walk.clean(target.targetPath);
    progress.finish();
    out.flush();
    target.recordResults(counts);
}
