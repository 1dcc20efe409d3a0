#pragma once

#include "BriskloVersion.h"
#include "tests/common/CommandRun.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QtTest>

#include <algorithm>

// The cases of brisklo-clean that hold alike on every system, for the Linux and the Windows test
// of the command to share: each runs the program on a small tree and checks its exit status,
// what it prints and what is gone. A system's own edges (its system folders, its file systems)
// stay in its own test.
namespace CommandCases {

// Stands, in a case's arguments, for the tree's folder as the system writes it.
inline const QString folderArgument = QStringLiteral("FOLDER");

// The tree of every case: what the default rules select and what they keep.
inline const QStringList treeFiles = {".Trashes/501/a.txt", ".Trashes/501/b.txt", "Docs/.DS_Store",
                                      "Docs/notes.txt"};

inline void writeTree(const QString &folder)
{
    writeFile(folder + "/.Trashes/501/a.txt", 1000);
    writeFile(folder + "/.Trashes/501/b.txt", 24);
    writeFile(folder + "/Docs/.DS_Store", 512);
    writeFile(folder + "/Docs/notes.txt", 7);
}

inline void addColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");      // a text the output holds
    QTest::addColumn<QString>("err");      // a text standard error holds; empty: it stays empty
    QTest::addColumn<QStringList>("gone"); // the entries of the tree removed, by their start
}

inline void addRows()
{
    const QString folder = folderArgument;
    const QStringList everything = {".Trashes", "Docs/.DS_Store"};
    const QString usage =
        QStringLiteral("Usage: brisklo-clean [-n|--dry-run] [-r|--rule PATTERN]...");
    // The space freed is what the volume allocated, which each system's own test checks.
    QTest::newRow("default rules")
        << QStringList{folder} << 0
        << "Total files removed: 3\nTotal folders removed: 2\nTotal space freed: "
        << "" << everything;
    QTest::newRow("rules given") << QStringList{"-r", "notes.TXT", "--rule", "b.*", folder} << 0
                                 << "Total files removed: 2\nTotal folders removed: 0\n"
                                 << "" << QStringList{"Docs/notes.txt", ".Trashes/501/b.txt"};
    QTest::newRow("dry run") << QStringList{"--dry-run", folder} << 0
                             << "Files that would be removed: 3\nFolders that would be removed: "
                                "2\nSpace that would be freed: "
                             << "" << QStringList();
    QTest::newRow("list") << QStringList{"--list", folder} << 0
                          << QDir::toNativeSeparators("/.Trashes/501/a.txt\n") << "" << everything;
    QTest::newRow("missing path, the others cleaned")
        << QStringList{folder + "/missing", folder} << 1 << "Total files removed: 3\n"
        << "brisklo-clean: cannot clean '" << everything;
    for (const char *rule : {"", "Docs/.DS_Store", "[", "[z-a]", "[^]*", "[/]*"})
        QTest::addRow("rule that can never match: '%s'", rule)
            << QStringList{"--rule", ".DS_Store", "--rule", rule, folder} << 2 << ""
            << "brisklo-clean: rule '" + QString(rule) + "' can never match a name: "
            << QStringList();
    const auto usageError = [&](const char *name, const QStringList &arguments) {
        QTest::newRow(name) << arguments << 2 << "" << usage << QStringList();
    };
    usageError("no path", {});
    usageError("unknown option", {"--bogus", folder});
    usageError("rule without pattern", {folder, "--rule"});
    usageError("null with json", {"-0", "--json", folder});
    usageError("unknown rule set", {"--rules-for", "beos", folder});
    usageError("rule set named in capitals", {"--rules-for", "MACOS", folder});
    usageError("dry run with eject", {"--dry-run", "--eject", folder});
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << "" << QStringList();
    QTest::newRow("version, and nothing cleaned")
        << QStringList{"--version", folder} << 0
        << QString("brisklo-clean %1\n").arg(BriskloVersion) << "" << QStringList();
}

// Checks the run of the current case against its row, the tree being in folder.
inline void verify(const CommandRun &run, const QString &folder)
{
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, gone);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), qPrintable(run.err));
    for (const QString &file : treeFiles) {
        const bool removed = std::any_of(gone.begin(), gone.end(),
                                         [&](const QString &g) { return file.startsWith(g); });
        QVERIFY2(QFile::exists(folder + '/' + file) != removed, qPrintable(file));
    }
}

} // namespace CommandCases
