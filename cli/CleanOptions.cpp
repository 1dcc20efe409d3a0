/*
 * Turns the command line into a CleanOptions value, or into a reason not to run. The constructor
 * registers the options with Qt's parser; parse() then looks for a help request, checks the
 * syntax, and only after that copies the switches, rules and paths and tests how they combine. The
 * first problem met ends parse() with its message in errorText, so the options are complete only
 * after Outcome::Run. Rules and paths arrive as one Latin-1 character per byte and leave as the
 * same bytes.
 */
#include "cli/CleanOptions.h"

#include "cleanup/text/SafeText.h"
#include "config/RuleSets.h"

// The option objects stay members because parse() looks each one up in the parser again by its
// names. Help and version are ordinary options here, so parse() reports them as outcomes and the
// caller decides what to print.
CleanCommandLine::CleanCommandLine()
    : dryRunOption({QStringLiteral("n"), QStringLiteral("dry-run")},
                   QStringLiteral("Remove nothing; count and list what would go."))
    , ruleOption({QStringLiteral("r"), QStringLiteral("rule")},
                 QStringLiteral("Remove what matches PATTERN (repeatable); without it, the "
                                "rules stored by Brisklo apply."),
                 QStringLiteral("PATTERN"))
    , forceRuleOption(QStringLiteral("force-rule"),
                      QStringLiteral("Accept a rule that matches every name (\"*\", \"?*\"), "
                                     "which removes everything below each PATH."))
    , ruleSetOption(QStringLiteral("rules-for"),
                    QStringLiteral("Also remove what SYSTEM leaves behind (repeatable): macos, "
                                   "windows or linux, added to the rules given or stored."),
                    QStringLiteral("SYSTEM"))
    , listOption(QStringLiteral("list"),
                 QStringLiteral("Print each removed path on a line of its own; on Linux with "
                                "control characters, backslashes and bytes that are not UTF-8 "
                                "escaped (\\n, \\t, \\\\, \\xNN)."))
    , nullOption({QStringLiteral("0"), QStringLiteral("null")},
                 QStringLiteral("Print each removed path as its raw bytes ended by NUL, for "
                                "xargs -0; the figures then go to standard error."))
    , jsonOption(QStringLiteral("json"),
                 QStringLiteral("Print the figures as a JSON array; with --list, each "
                                "target also holds its removed paths."))
    , noPreserveRootOption(QStringLiteral("no-preserve-root"),
                           QStringLiteral("Accept a system folder as a PATH: \"/\", or on "
                                          "Windows the system drive's root and the Windows, "
                                          "Program Files and ProgramData folders with "
                                          "everything inside them."))
    , listDrivesOption(QStringLiteral("list-drives"),
                       QStringLiteral("List the connected USB memory drives and exit."))
    , allDrivesOption(QStringLiteral("all-drives"),
                      QStringLiteral("Clean every connected USB memory drive, before any PATH."))
    , helpOption({QStringLiteral("h"), QStringLiteral("help")},
                 QStringLiteral("Show this help and exit (on Windows also /?)."))
    , versionOption(QStringLiteral("version"), QStringLiteral("Show the version and exit."))
{
    parser.setApplicationDescription(
        QStringLiteral("Removes the housekeeping files other systems leave behind (.DS_Store, "
                       "._*, Thumbs.db, .Trashes, ...) below each folder PATH."));
    // The help text lists the options in this order.
    parser.addOptions({dryRunOption, ruleOption, forceRuleOption, ruleSetOption, listOption,
                       nullOption, jsonOption, noPreserveRootOption, listDrivesOption,
                       allDrivesOption, helpOption, versionOption});
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("A folder to clean."),
                                 QStringLiteral("PATH..."));
}

namespace {

// "/?" is how Windows programs are asked for help; no Windows name holds "?", so it can never
// be a PATH there. On Linux it is one: a folder named "?" at the root.
bool asksForWindowsHelp(const QStringList &arguments)
{
#ifdef Q_OS_WIN
    return arguments.mid(1).contains(QStringLiteral("/?"));
#else
    Q_UNUSED(arguments);
    return false;
#endif
}

} // namespace

// Rules, rule sets and paths are appended to parsed, so an object serves one call; a second would
// add to the first one's lists.
CleanCommandLine::Outcome CleanCommandLine::parse(const QStringList &arguments)
{
    // Tested ahead of the parser, which would take "/?" for a PATH.
    if (asksForWindowsHelp(arguments))
        return Outcome::Help;
    // Returns false for an unknown option or a missing value, where process() would print the
    // message and end the program.
    if (!parser.parse(arguments)) {
        errorText = parser.errorText();
        return Outcome::UsageError;
    }
    // Help and version win over the checks below, so neither needs a PATH.
    if (parser.isSet(helpOption))
        return Outcome::Help;
    if (parser.isSet(versionOption))
        return Outcome::Version;
    parsed.dryRun = parser.isSet(dryRunOption);
    parsed.nullSeparated = parser.isSet(nullOption);
    // --null is a way of listing: -0 alone sets both list and nullSeparated.
    parsed.list = parser.isSet(listOption) || parsed.nullSeparated;
    parsed.json = parser.isSet(jsonOption);
    parsed.preserveRoot = !parser.isSet(noPreserveRootOption);
    parsed.listDrives = parser.isSet(listDrivesOption);
    parsed.allDrives = parser.isSet(allDrivesOption);
    parsed.forceRule = parser.isSet(forceRuleOption);
    parsed.rulesGiven = parser.isSet(ruleOption);
    // toLatin1() undoes the byte-per-character form: "é" in UTF-8 comes in as the two characters
    // U+00C3 U+00A9 and goes out as the bytes C3 A9.
    for (const QString &rule : parser.values(ruleOption))
        parsed.rules.append(rule.toLatin1());
    for (const QString &name : parser.values(ruleSetOption)) {
        if (!RuleSets::named(name)) {
            // The name goes back to bytes first, so that escaped() sees the UTF-8 as typed and
            // makes control characters visible.
            errorText = QStringLiteral("Unknown system '%1' for --rules-for: give macos, windows "
                                       "or linux.")
                            .arg(SafeText::escaped(name.toLatin1()));
            return Outcome::UsageError;
        }
        // A set named twice is kept once, at its first place.
        if (!parsed.ruleSets.contains(name))
            parsed.ruleSets.append(name);
    }
    for (const QString &path : parser.positionalArguments())
        parsed.paths.append(path.toLatin1());
    if (parsed.nullSeparated && parsed.json) {
        errorText = QStringLiteral("--null and --json cannot be combined.");
        return Outcome::UsageError;
    }
    // Listing drives needs no folder, and --all-drives brings its own targets.
    if (parsed.paths.isEmpty() && !parsed.listDrives && !parsed.allDrives) {
        errorText = QStringLiteral("No PATH given.");
        return Outcome::UsageError;
    }
    return Outcome::Run;
}

QString CleanCommandLine::usage() const
{
    // The parser's own first line would say "[options]"; the synopsis names them.
    QString text = parser.helpText();
    // Cuts up to, but not including, the first line break, which then ends the --list-drives line
    // of the synopsis.
    text.remove(0, text.indexOf(QLatin1Char('\n')));
    return QStringLiteral("Usage: brisklo-clean [-n|--dry-run] [-r|--rule PATTERN]... "
                          "[--force-rule] [--rules-for SYSTEM]... [--list] "
                          "[-0|--null] [--json] [--no-preserve-root] [--all-drives] "
                          "PATH...\n"
                          "       brisklo-clean --list-drives") +
           text;
}
