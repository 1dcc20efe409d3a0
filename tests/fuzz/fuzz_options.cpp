// brisklo-clean's command line, any arguments of any bytes.
#include "FuzzCheck.h"

#include "cli/CleanOptions.h"
#include "config/RuleSets.h"

// The input: the arguments after the program's name, separated by zero bytes (as argv holds
// them), each byte one Latin-1 character as the program's main passes them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments{QStringLiteral("brisklo-clean")};
    for (const QByteArray &argument : fuzzBytes(data, size).split('\0'))
        arguments << QString::fromLatin1(argument);
    CleanCommandLine commandLine;
    const auto outcome = commandLine.parse(arguments);
    if (outcome == CleanCommandLine::Outcome::UsageError) {
        fuzzCheck(!commandLine.error().isEmpty(), "a usage error says why");
        return 0;
    }
    if (outcome != CleanCommandLine::Outcome::Run)
        return 0;
    const CleanOptions &options = commandLine.options();
    fuzzCheck(!options.paths.isEmpty() || options.listDrives || options.allDrives,
              "a run has something to clean or list");
    fuzzCheck(!(options.nullSeparated && options.json), "--null and --json never together");
    for (const QString &name : options.ruleSets)
        fuzzCheck(RuleSets::named(name) != nullptr, "every rule set named is one of the sets");
    for (const QByteArray &path : options.paths)
        fuzzCheck(arguments.contains(QString::fromLatin1(path)),
                  "each PATH is an argument, byte for byte");
    return 0;
}
