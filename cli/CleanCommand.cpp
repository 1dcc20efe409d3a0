#include "cli/CleanCommand.h"

#include "cleanup/CleanupTarget.h"
#include "cleanup/CleanupWalk.h"
#include "cleanup/RuleMatcher.h"
#include "cli/CleanReport.h"
#include "config/AppSettings.h"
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
    case CleanCommandLine::Outcome::UsageError:
        err << "brisklo-clean: " << commandLine.error() << "\n\n" << commandLine.usage();
        return 2;
    case CleanCommandLine::Outcome::Run:
        break;
    }
    const CleanOptions &options = commandLine.options();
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
    for (const QString &path : options.paths) {
        if (!accepts(path, options.preserveRoot)) {
            status = 1;
            continue;
        }
        CleanupTarget target(path, folderDeviceInfo);
        clean(target, walk);
        if (!options.json)
            out << (targets.isEmpty() ? "" : "\n") << CleanReport::text(target);
        targets.append(target);
    }
    if (options.json)
        out << CleanReport::json(targets);
    return status;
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
    target.filesRemoved = counts.filesRemoved;
    target.foldersRemoved = counts.foldersRemoved;
    target.spaceFreed = counts.spaceFreed;
}
