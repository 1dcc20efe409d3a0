/*
 * Starts the built brisklo-clean as a process of its own and checks its exit code, its printed
 * text and what it leaves on disk. Before each test, and before each row of a data-driven one,
 * init() clears the stored settings and builds a new folder tree, so a test may delete from the
 * tree or store rules without touching the next one. The exit codes checked are 0 for success, 1
 * when a given path could not be cleaned and 2 for wrong usage.
 */
#include "BriskloVersion.h"
#include "config/AppSettings.h"
#include "tests/common/CommandRun.h"
#include "tests/common/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {

// Runs the real brisklo-clean; it inherits the test's private HOME and settings folder.
CommandRun brisklo(const QStringList &arguments)
{
    // BRISKLO_CLEAN_PATH has to expand to a string literal, since QStringLiteral builds its data
    // at compile time.
    return runCommand(QStringLiteral(BRISKLO_CLEAN_PATH), arguments);
}

void makeFile(const QString &path, int size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the caller goes on, with the failure
    // recorded for the running test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, when it goes out of scope: its full size is on disk
    // before a child process looks at it.
    file.write(QByteArray(size, 'x'));
}

} // namespace

class tst_BriskloCleanCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Replaced in init(); destroying the old QTemporaryDir deletes its folder with what the test
    // left there.
    std::unique_ptr<QTemporaryDir> tree;

    // The cleaned folder is a subfolder of the temporary one, which leaves room beside it for
    // paths such as "empty" and "missing".
    QString folder() const { return tree->filePath(QStringLiteral("drive")); }
    QString path(const QString &relative) const { return folder() + '/' + relative; }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void init()
    {
        // Rules stored by one test would otherwise still hold in the next, which may count on the
        // defaults.
        env->clearSettings();
        tree = std::make_unique<QTemporaryDir>();
        // The three files the default rules remove add up to 1000 + 24 + 512 = 1536 bytes; the 7
        // bytes of notes.txt must not show up in any figure.
        makeFile(path(".Trashes/501/a.txt"), 1000);
        makeFile(path(".Trashes/501/b.txt"), 24);
        makeFile(path("Docs/.DS_Store"), 512);
        makeFile(path("Docs/notes.txt"), 7);
    }

    void cleansWithTheStoredRulesAndPrintsTheFigures()
    {
        const CommandRun run = brisklo({folder()});
        QCOMPARE(run.exitCode, 0);
        // The two folders are 501 and .Trashes; Docs stays, as only a file inside it matches. 1536
        // bytes / 1024 gives 1.50 Kb.
        QCOMPARE(run.out, QString("Target path: %1/\n"
                                  "Total files removed: 3\n"
                                  "Total folders removed: 2\n"
                                  "Total space freed: 1.50 Kb\n")
                              .arg(folder()));
        QVERIFY(!QFile::exists(path(".Trashes")));
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));
        QVERIFY(QFile::exists(path("Docs/notes.txt")));
    }

    void storedRulesReplaceTheDefaults()
    {
        {
            // The inner scope destroys settings before the child process starts, since the child
            // reads the rules from the stored settings.
            AppSettings settings;
            WriteCleanupRules(settings, {"*.txt"});
        }
        QCOMPARE(brisklo({folder()}).exitCode, 0);
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
        QVERIFY(!QFile::exists(path("Docs/notes.txt")));
    }

    void rulesOnTheCommandLineReplaceTheStoredOnes()
    {
        // "notes.TXT" has to take notes.txt, as rules ignore case, and "b.*" takes b.txt, which
        // makes two files. .DS_Store stays because the default rules no longer count.
        const CommandRun run = brisklo({"-r", "notes.TXT", "--rule", "b.*", folder()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.contains("Total files removed: 2\n"));
        QVERIFY(!QFile::exists(path("Docs/notes.txt")));
        QVERIFY(!QFile::exists(path(".Trashes/501/b.txt")));
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
    }

    void dryRunListsWhatWouldGoAndRemovesNothing()
    {
        const CommandRun run = brisklo({"-n", "--list", folder()});
        QCOMPARE(run.exitCode, 0);
        const QString f = folder();
        // Sections 0 to 4 are the first five lines. A folder is listed after what it holds, the
        // order in which a real cleanup has to remove them.
        QCOMPARE(run.out.section('\n', 0, 4),
                 QStringList({f + "/.Trashes/501/a.txt", f + "/.Trashes/501/b.txt",
                              f + "/.Trashes/501", f + "/.Trashes", f + "/Docs/.DS_Store"})
                     .join('\n'));
        QVERIFY(run.out.contains("Total files removed: 3\nTotal folders removed: 2\n"));
        QVERIFY(QFile::exists(path(".Trashes/501/a.txt")));
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
    }

    void jsonHoldsEveryFieldOfEachTarget()
    {
        const QString empty = tree->filePath("empty");
        QDir().mkpath(empty);
        const CommandRun run = brisklo({"--json", folder(), empty});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray targets = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QCOMPARE(targets.size(), 2);
        const QJsonObject first = targets.at(0).toObject();
        QCOMPARE(first.value("targetPath").toString(), folder() + '/');
        QCOMPARE(first.value("deviceInfo").toString(), QString("Folder"));
        QCOMPARE(first.value("volumeLabel").toString(), QString());
        QCOMPARE(first.value("isDrive").toBool(true), false);
        // The fallback of -1 tells a missing field from a real 0, just as toBool(true) above does
        // for a false one.
        QCOMPARE(first.value("freeSpaceBefore").toInteger(-1), 0);
        QCOMPARE(first.value("freeSpaceAfter").toInteger(-1), 0);
        QCOMPARE(first.value("filesRemoved").toInteger(), 3);
        QCOMPARE(first.value("foldersRemoved").toInteger(), 2);
        QCOMPARE(first.value("spaceFreed").toInteger(), 1536);
        QCOMPARE(targets.at(1).toObject().value("filesRemoved").toInteger(-1), 0);
    }

    void missingOrFilePathFailsButOthersAreCleaned()
    {
        const QString missing = tree->filePath("missing");
        const CommandRun run = brisklo({missing, path("Docs/notes.txt"), folder()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(missing));
        QVERIFY(run.err.contains(path("Docs/notes.txt")));
        // Standard output begins with the folder's own report, so the two failed paths before it
        // printed nothing there.
        QVERIFY(run.out.startsWith("Target path: " + folder() + "/\n"));
        QVERIFY(!QFile::exists(path(".Trashes")));
    }

    void refusesTheRootFolder()
    {
        // With --dry-run, a program that failed to refuse would still only list the files of the
        // machine the test runs on.
        const CommandRun run = brisklo({"--dry-run", "/"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains("--no-preserve-root"));
        QCOMPARE(run.out, QString());
    }

    void usageErrorsAndHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no path") << QStringList() << 2;
        QTest::newRow("unknown option") << QStringList({"--bogus", "x"}) << 2;
        QTest::newRow("rule without pattern") << QStringList({"x", "--rule"}) << 2;
        QTest::newRow("help") << QStringList({"--help"}) << 0;
    }

    void usageErrorsAndHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        const CommandRun run = brisklo(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // Help that was asked for goes to standard output, usage shown because of an error to
        // standard error.
        const QString usage = exitCode == 0 ? run.out : run.err;
        QVERIFY(usage.contains("Usage: brisklo-clean [-n|--dry-run] [-r|--rule PATTERN]..."));
        QVERIFY(QFile::exists(path(".Trashes")));
    }

    void versionIsPrintedAndNothingIsCleaned()
    {
        // A folder that could be cleaned is given as well, to show that --version wins over it.
        const CommandRun run = brisklo({"--version", folder()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString("brisklo-clean %1\n").arg(BriskloVersion));
        QVERIFY(QFile::exists(path(".Trashes")));
    }
};

QTEST_GUILESS_MAIN(tst_BriskloCleanCommand)
#include "tst_brisklocleancommand.moc"
