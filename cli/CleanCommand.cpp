/*
 * Takes one command line from parsing to exit status. run() settles the options, checks standard
 * output, then lists the drives or builds the rules and hands the targets to a CleanupRun. The run
 * calls back targetStarting(), removed() and targetFinished(), which print as the work goes on.
 * The first failed write sets outputFailure and raises stopRequested, the flag an interruption
 * uses too. Lesser failures collect in status, and run() decides last: an interruption outranks a
 * write error, which outranks status.
 */
#include "cli/CleanCommand.h"

#include "BriskloVersion.h"
#include "cleanup/text/PrintedPath.h"
#include "cleanup/text/SafeText.h"
#include "cli/CleanReport.h"
#include "config/AppSettings.h"
#include "config/CleanupRules.h"
#include "config/RuleSets.h"
#include "drives/DriveEnumerator.h"
#include "platform/FileTree.h"
#include "platform/Interruption.h"
#include "platform/Terminal.h"

#include <QFileDevice>

#include <cerrno>
#include <cstdio>

namespace {
// Where the stream's text goes instead of its C stream, when the system asks for it.
void setDevice(QTextStream &stream, QIODevice *device)
{
    if (device)
        stream.setDevice(device);
}

// Windows reads the command line "T:\" as T:" (a backslash before a quote escapes it), and no
// Windows name holds a quote: a PATH that ends with one was meant without it.
QString closingQuoteHint(const QString &path)
{
#ifdef Q_OS_WIN
    if (path.endsWith(QLatin1Char('"'))) {
        // The argument T:" gives T: here, and the hint offers "T:\\" or "T:", the doubled
        // backslash leaving the quote its closing role.
        const QString meant = path.chopped(1);
        return QStringLiteral(" (the closing quote was taken as part of the path, as a backslash "
                              "before a quote escapes it: write \"%1\\\\\" or \"%1\")")
            .arg(meant);
    }
#else
    Q_UNUSED(path);
#endif
    return {};
}

} // namespace

// The console devices are declared before the streams and so are destroyed after them: a
// QTextStream still writes out what it holds when it is destroyed, and needs its device for that.
CleanCommand::CleanCommand()
    : consoleOut(Terminal::consoleDevice(Terminal::Stream::Output))
    , consoleErr(Terminal::consoleDevice(Terminal::Stream::Error))
    , out(stdout)
    , err(stderr)
    , report(&out)
    , progress(err, Terminal::standardErrorIsTerminal())
{
    setDevice(out, consoleOut.get());
    setDevice(err, consoleErr.get());
}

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
    // Checked before anything is opened: a closed descriptor 1 would be taken by the next file
    // or folder opened, and the report written into it.
    if (!Terminal::standardOutputIsOpen()) {
        err << "brisklo-clean: write error: standard output is closed\n";
        return 1;
    }
    if (options.listDrives) {
        listDrives();
    } else {
        // Leaving early skips the flush below; up to that point only err has been written to.
        std::optional<RuleMatcher> rules;
        // The matcher is there whenever no rule was refused.
        if (const int refused = usableRules(rules); refused != 0 || !rules)
            return refused;
        clean(std::move(*rules));
    }
    // Buffered text may fail only when it is really written, for instance on a full disk, so the
    // flush has to come before outputFailure is looked at.
    flushOutput();
    if (!outputFailure.isEmpty())
        err << "brisklo-clean: write error: " << outputFailure << '\n';
    // After the removals and figures so far, which the user may want to see.
    if (Interruption::interrupted()) {
        err << "brisklo-clean: stopped\n";
        return Interruption::interruptedExitStatus();
    }
    return outputFailure.isEmpty() ? status : 1;
}

void CleanCommand::clean(RuleMatcher rules)
{
    if (options.nullSeparated)
        report = &err;
    // An atomic cannot be copied, so the run watches this very flag: checkOutput() can end the
    // cleanup from inside a callback.
    CleanupRun cleanup(std::move(rules), stopRequested);
    cleanup.setDryRun(options.dryRun);
    if (options.preserveRoot)
        cleanup.protect(ProtectedFolders::ofSystem());
    cleanup.setObserver(this);
    QList<CleanupTarget> cleaned = targets(status);
    // The callbacks test json to choose between text and JSON, so it has to exist before clean()
    // starts.
    if (options.json)
        json.emplace(out, options.dryRun, options.list, options.eject);
    Interruption::stopOnInterruption(stopRequested);
    cleanup.clean(cleaned);
    // An interrupted cleanup ejects nothing: the user may want the drive back as it is.
    if (options.eject && !Interruption::interrupted())
        ejectDrives(cleaned);
    // The count of finished targets serves as the index of the first one without a callback, which
    // holds while the run keeps the list's order: with 1 of 3 finished, the loop writes indexes 1
    // and 2.
    if (json) {
        // Every PATH has its object, those a stopped cleanup did not reach too.
        for (qsizetype i = targetsFinished; i < cleaned.size(); ++i)
            json->targetFinished(cleaned.at(i));
        json->finish(ejections);
    }
}

void CleanCommand::ejectDrives(const QList<CleanupTarget> &cleaned)
{
    DriveEnumerator enumerator;
    // Enumerated afresh, so a drive pulled out during the cleanup no longer counts as one. Going
    // round findDrives() keeps drives that do not answer from being reported here.
    enumerator.Enumerate();
    QList<QByteArray> driveRoots;
    for (const DriveInfo &drive : std::as_const(enumerator.drives))
        driveRoots.append(drive.nativeRootPath);
    // A PATH may name a drive's root without the final separator.
    const auto isDrive = [&driveRoots](const CleanupTarget &target) {
        // The comparison is byte for byte and relies on nativeRootPath ending with the separator:
        // /media/usb is looked up as /media/usb/.
        return driveRoots.contains(FileTree::withFinalSeparator(target.nativePath));
    };
    QList<QByteArray> ejected;
    for (const CleanupTarget &target : cleaned) {
        if (isDrive(target))
            ejected.append(FileTree::withFinalSeparator(target.nativePath));
    }
    // Needs one outcome per entry, in the same order, because the loop below takes them from the
    // front. For a folder, drive A and drive B, the list is A, B: the folder gets the fixed
    // outcome and takes nothing, then A and B take theirs. Both loops must use the same isDrive()
    // test, or takeFirst() would hand out the wrong outcome or run on an empty list.
    QList<Eject::Outcome> outcomes = Eject::ejectVolumes(ejected);
    for (const CleanupTarget &target : cleaned) {
        const Eject::Outcome outcome =
            isDrive(target) ? outcomes.takeFirst()
                            : Eject::Outcome{false, QStringLiteral("not the root of a USB drive")};
        // Folders get an entry too, which keeps ejections parallel to cleaned.
        ejections.append(outcome);
        const QString path = PrintedPath::of(target.nativePath);
        if (!outcome.ejected) {
            err << "brisklo-clean: cannot eject '" << path
                << "': " << SafeText::escaped(outcome.reason) << '\n';
            status = 1;
        } else if (!options.json) {
            *report << "You can now remove " << path << '\n';
        }
    }
}

void CleanCommand::checkOutput()
{
    if (!outputFailure.isEmpty())
        return;
    // Text sent through out fails in the stream's own status, raw paths written with fwrite() only
    // in the error flag of stdout. The second case reads errno, so nothing that may change errno
    // should come between the failing call and this check.
    if (out.status() != QTextStream::Ok)
        outputFailure = out.device()->errorString();
    else if (std::ferror(stdout))
        outputFailure = qt_error_string(errno);
    else
        return;
    stopRequested = true;
}

void CleanCommand::flushOutput()
{
    // Text can wait in three places, emptied in the order it passes through them: the QTextStream,
    // its file device and the C stream.
    out.flush();
    auto *device = qobject_cast<QFileDevice *>(out.device());
    if (device && !device->flush() && outputFailure.isEmpty()) {
        outputFailure = device->errorString();
        // Set here as well, since checkOutput() returns at once when outputFailure is already
        // filled.
        stopRequested = true;
    }
    (void)std::fflush(stdout); // a failure sets the error flag that checkOutput() reads
    checkOutput();
}

void CleanCommand::findDrives(DriveEnumerator &enumerator)
{
    enumerator.Enumerate();
    for (const QByteArray &root : std::as_const(enumerator.unansweredRootPaths))
        err << "brisklo-clean: the drive '" << PrintedPath::of(root)
            << "' does not answer and is left out\n";
}

void CleanCommand::listDrives()
{
    DriveEnumerator enumerator;
    findDrives(enumerator);
    for (const DriveInfo &drive : std::as_const(enumerator.drives))
        out << PrintedPath::of(drive.nativeRootPath) << ' ' << SafeText::escaped(drive.label)
            << "    [" << SafeText::escaped(drive.fullDescriptionBytes()) << "]    "
            << DriveKinds::name(drive.kind) << '\n';
}

// Collects the candidates, adds what the named rule sets have beyond them, then judges each one.
// The loop does not stop at the first bad rule, so a single run names them all.
int CleanCommand::usableRules(std::optional<RuleMatcher> &matcher)
{
    QList<QByteArray> candidates = options.rules;
    if (!options.rulesGiven) {
        QString unreadable;
        const QStringList stored = ReadCleanupRules(&unreadable);
        if (!unreadable.isEmpty()) {
            err << "brisklo-clean: cannot read the stored rules in '"
                << SafeText::escaped(AppSettings().fileName())
                << "': " << SafeText::escaped(unreadable)
                << " (give the rules with --rule, or mend or remove the file)\n";
            return 1;
        }
        for (const QString &rule : stored)
            candidates.append(rule.toUtf8());
    }
    // The bytes are what gets matched, as decoding would replace any that are not valid UTF-8; the
    // texts serve only for the comparison with the rule sets.
    QStringList candidateTexts;
    for (const QByteArray &rule : std::as_const(candidates))
        candidateTexts.append(QString::fromUtf8(rule));
    for (const QString &name : std::as_const(options.ruleSets)) {
        for (const QString &rule : RuleSets::missingFrom(candidateTexts, *RuleSets::named(name))) {
            candidates.append(rule.toUtf8());
            // Noted as present, so a rule that two sets share is added once.
            candidateTexts.append(rule);
        }
    }
    QStringList problems;
    // problems must hold one entry per candidate, empty for a usable rule, because the loop reads
    // both lists by the same index.
    matcher = RuleMatcher::fromBytes(candidates, &problems);
    int refused = 0;
    bool anyUsable = false;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QByteArray &rule = candidates.at(i);
        const QString &problem = problems.at(i);
        if (!problem.isEmpty()) {
            err << "brisklo-clean: rule '" << SafeText::escaped(rule)
                << "' can never match a name: " << problem << '\n';
            // With --rule given, a rule that cannot match stops the run; otherwise it is left out
            // with the warning alone.
            if (options.rulesGiven)
                refused = 2;
        } else if (RuleMatcher::matchesEveryName(rule) && !options.forceRule) {
            err << "brisklo-clean: rule '" << SafeText::escaped(rule)
                << "' matches every name and would remove everything below each PATH (give "
                   "--force-rule to use it; to name files that begin with '-', use -- or ./*)\n";
            // This refusal holds wherever the rule came from, the stored rules included.
            refused = 2;
        } else {
            anyUsable = true;
        }
    }
    // Reached with no candidates at all, or when every one was merely warned about. After a
    // refusal the reason has already been told.
    if (refused == 0 && !anyUsable) {
        err << "brisklo-clean: no usable rule: nothing would be removed\n";
        refused = 2;
    }
    return refused;
}

QList<CleanupTarget> CleanCommand::targets(int &status)
{
    QList<CleanupTarget> targets;
    if (options.allDrives) {
        DriveEnumerator enumerator;
        findDrives(enumerator);
        const bool includeUsbDisks = AppSettings().includeUsbDisks();
        for (const DriveInfo &drive : std::as_const(enumerator.drives)) {
            // The kind matters only for drives nobody named: one left out here is still cleaned
            // when given as a PATH.
            if (DriveKinds::cleanedUnpicked(drive.kind, includeUsbDisks))
                targets.append(CleanupTarget::fromNativePath(drive.nativeRootPath,
                                                             drive.description().trimmed()));
        }
        if (targets.isEmpty()) {
            err << "brisklo-clean: No USB Drives found to cleanup.\n";
            // The PATHs are still added and cleaned; the exit status alone keeps the missing
            // drives in mind.
            status = 1;
        }
    }
    for (const QByteArray &path : std::as_const(options.paths))
        targets.append(CleanupTarget::folderFromNativePath(path));
    return targets;
}

void CleanCommand::targetStarting(const CleanupTarget &target)
{
    progress.start(PrintedPath::of(target.nativePath));
    if (json) {
        json->targetStarting(target);
        // Listing, the object is out before the first removal, which a failed write prevents.
        if (options.list)
            flushOutput();
    }
}

void CleanCommand::removed(const QByteArray &path, RemovedKind, qint64)
{
    if (options.nullSeparated) {
        // out and fwrite() buffer separately, so text left in out could land behind the raw path.
        // The extra byte is the NUL that ends the array's data: a path of 5 bytes goes out as 6.
        out.flush();
        // With its NUL. A failed write sets the stream's error flag, which flushOutput() reads.
        (void)std::fwrite(path.constData(), 1, size_t(path.size()) + 1, stdout);
    } else if (options.list && json) {
        json->removed(path);
    } else if (options.list) {
        out << PrintedPath::of(path) << '\n';
    }
    // Each entry goes out before the next removal: buffered, a failed write would show only
    // after thousands more entries had gone unlisted.
    if (options.list)
        flushOutput();
    progress.removed();
}

void CleanCommand::targetFinished(const CleanupTarget &target)
{
    // The order keeps a shared terminal readable: the progress line ends, the listed paths go out,
    // and only then does tell() write its messages. The last flush sends the figures before
    // another target starts.
    progress.finish();
    flushOutput();
    ++targetsFinished;
    // Only ever raised, so a later target that goes well does not hide an earlier failure.
    if (tell(target) != 0)
        status = 1;
    if (json)
        json->targetFinished(target);
    flushOutput();
}

// Says on stderr what went wrong with the target, and prints its figures when it was
// cleaned; non-zero when anything went wrong.
int CleanCommand::tell(const CleanupTarget &target)
{
    const QString path = PrintedPath::of(target.nativePath);
    switch (target.outcome) {
    case CleanupTarget::Outcome::CouldNotOpen:
        err << "brisklo-clean: cannot clean '" << path << "': " << target.failureReason
            << closingQuoteHint(path) << '\n';
        return 1;
    case CleanupTarget::Outcome::Protected:
        err << "brisklo-clean: refusing to clean '" << path << "', "
            << CleanReport::systemFolderRefusal(target) << '\n';
        return 1;
    // Pending is treated like Cleaned: a target in that state still has its problems and figures
    // printed.
    case CleanupTarget::Outcome::Pending:
    case CleanupTarget::Outcome::Cleaned:
        break;
    }
    // Notes leave the result alone: a target with two notes and no failures returns 0.
    for (const CleanupProblem &note : target.notes)
        err << "brisklo-clean: note: not entering '" << PrintedPath::of(note.path)
            << "': " << note.reason << '\n';
    for (const CleanupProblem &failure : target.failures)
        err << "brisklo-clean: cannot " << (failure.reading ? "read" : "remove") << " '"
            << PrintedPath::of(failure.path) << "': " << failure.reason << '\n';
    // Pushes the messages out ahead of the figures, which may go to the other stream.
    err.flush();
    if (!json) {
        *report << (reportedAny ? "\n" : "") << CleanReport::text(target, options.dryRun);
        // The first figures start without an empty line and later ones get it. Refused targets
        // returned above and do not count.
        reportedAny = true;
    }
    return target.failures.isEmpty() ? 0 : 1;
}
