#include "BriskloVersion.h"
#include "CommandCases.h"
#include "cleanup/text/FormatSize.h"
#include "config/AppSettings.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/CommandRun.h"
#include "tests/common/ExtraMount.h"
#include "tests/common/FanotifyGate.h"
#include "tests/common/FuseMount.h"
#include "tests/common/LoopVolume.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <unistd.h>

namespace {

// Runs the real brisklo-clean; it inherits the test's private HOME and settings folder.
CommandRun brisklo(const QStringList &arguments)
{
    return runCommand(QStringLiteral(BRISKLO_CLEAN_PATH), arguments);
}

// Runs brisklo-clean through the shell, for arguments that are not valid text: script is the
// rest of the command line, e.g. "--list \"$(printf 'x/p\\377')\"".
CommandRun briskloInShell(const QString &folder, const QString &script)
{
    return runCommand(QStringLiteral("sh"),
                      {"-c", "cd \"$1\" && exec \"$0\" " + script, BRISKLO_CLEAN_PATH, folder});
}

bool runShell(const QString &folder, const QString &script)
{
    return runCommand(QStringLiteral("sh"), {"-c", "cd \"$0\" && " + script, folder}).exitCode == 0;
}

// A folder of count empty files that the rule "._*" selects, with names long enough that their
// list fills a pipe long before its end.
QString makeManyFiles(const QString &folder, int count)
{
    if (!QDir().mkpath(folder))
        return {};
    for (int i = 0; i < count; ++i) {
        QFile file(folder + QStringLiteral("/._a-name-long-enough-to-fill-the-pipe-%1").arg(i));
        if (!file.open(QIODevice::WriteOnly))
            return {};
    }
    return folder;
}

// Whether the process has a handler of its own for the signal.
// Whether the signal is in a signal mask of a status file of /proc ("SigCgt:", caught;
// "SigPnd:", pending for the thread).
bool inSignalMask(const QString &statusFile, const QByteArray &mask, int signal)
{
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith(mask))
            return (line.mid(mask.size()).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

bool catches(pid_t process, int signal)
{
    return inSignalMask(QStringLiteral("/proc/%1/status").arg(process), "SigCgt:", signal);
}

// Waits until the process is being ended by a signal (its main thread has the kill pending,
// as every thread of a process that a signal ends), even while a system call holds it; false
// when that has not happened within a minute.
bool waitUntilBeingEnded(pid_t process)
{
    const QString mainThread = QStringLiteral("/proc/%1/task/%1/status").arg(process);
    const QDeadlineTimer deadline(60000);
    while (!inSignalMask(mainThread, "SigPnd:", SIGKILL)) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// Waits until the process's handler has taken an interruption, which gives up the handling of
// both signals; false when that has not happened within a minute.
bool waitUntilInterruptionTaken(pid_t process)
{
    const QDeadlineTimer deadline(60000);
    while (catches(process, SIGINT) || catches(process, SIGTERM)) {
        if (deadline.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

// Runs brisklo-clean as an ordinary user, for the failures that root would not meet.
CommandRun briskloAsUser(const QStringList &arguments)
{
    return runCommand("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups",
                                             BRISKLO_CLEAN_PATH} +
                                     arguments);
}

// Lets the ordinary user reach a volume mounted on a private folder and write at its root.
bool openToUser(const QString &root)
{
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                     QFile::WriteOther | QFile::ExeOther;
    return QFile::setPermissions(QFileInfo(root).path(), all & ~QFile::WriteOther) &&
           QFile::setPermissions(root, all);
}

// A folder only root may enter.
void makeLockedFolder(const QString &path)
{
    QVERIFY(QDir().mkpath(path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

class tst_BriskloCleanCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<QTemporaryDir> tree;

    QString folder() const { return tree->filePath(QStringLiteral("drive")); }
    QString path(const QString &relative) const { return folder() + '/' + relative; }
    // What the default rules remove from the tree that init() makes: the space it takes.
    qint64 junkSpace() const
    {
        return allocatedSpace({path(".Trashes/501/a.txt"), path(".Trashes/501/b.txt"),
                               path(".Trashes/501"), path(".Trashes"), path("Docs/.DS_Store")});
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void init()
    {
        env->clearSettings();
        tree = std::make_unique<QTemporaryDir>();
        CommandCases::writeTree(folder());
    }

    void optionsAndExitStatuses_data()
    {
        CommandCases::addColumns();
        CommandCases::addRows();
    }

    void optionsAndExitStatuses()
    {
        QFETCH(QStringList, arguments);
        CommandCases::verify(
            brisklo(arguments.replaceInStrings(CommandCases::folderArgument, folder())), folder());
    }

    void cleansWithTheStoredRulesAndPrintsTheFigures()
    {
        const qint64 space = junkSpace();
        const CommandRun run = brisklo({folder()});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString("Target path: %1\n"
                                  "Total files removed: 3\n"
                                  "Total folders removed: 2\n"
                                  "Total space freed: %2\n")
                              .arg(folder(), FormatSize(space)));
        QVERIFY(!QFile::exists(path(".Trashes")));
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));
        QVERIFY(QFile::exists(path("Docs/notes.txt")));
    }

    void storedRulesReplaceTheDefaults()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"*.txt"});
        }
        QCOMPARE(brisklo({folder()}).exitCode, 0);
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
        QVERIFY(!QFile::exists(path("Docs/notes.txt")));
    }

    // A rule set adds its rules to those given or stored; every name of every set is in the
    // tree, each set removes exactly its own, and near misses stay.
    void ruleSetsRemoveTheirSystemsLeftovers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("removed");
        const QStringList macos = {".DS_Store",
                                   "._photo.jpg",
                                   ".Trashes",
                                   ".fseventsd",
                                   ".Spotlight-V100",
                                   "Thumbs.db",
                                   ".TemporaryItems",
                                   ".DocumentRevisions-V100",
                                   ".apdisk",
                                   ".AppleDouble",
                                   ".AppleDB",
                                   ".AppleDesktop",
                                   ".com.apple.timemachine.donotpresent",
                                   "Icon\r"};
        const QStringList windows = {"desktop.ini", "$RECYCLE.BIN", "ehthumbs.db", "Thumbs.db"};
        const QStringList linux = {".Trash-1000", ".directory"};
        const QStringList onlyTheSets = {"-r", "no-such-name"};
        QTest::newRow("macos") << onlyTheSets + QStringList{"--rules-for", "macos"} << macos;
        QTest::newRow("windows") << onlyTheSets + QStringList{"--rules-for", "windows"} << windows;
        QTest::newRow("linux") << onlyTheSets + QStringList{"--rules-for", "linux"} << linux;
        QTest::newRow("two sets") << onlyTheSets + QStringList{"--rules-for", "linux",
                                                               "--rules-for", "windows"}
                                  << linux + windows;
        QTest::newRow("added to the stored rules")
            << QStringList{"--rules-for", "linux"}
            << linux + QStringList{".DS_Store",  "._photo.jpg",     ".Trashes",
                                   ".fseventsd", ".Spotlight-V100", "Thumbs.db"};
    }

    void ruleSetsRemoveTheirSystemsLeftovers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, removed);
        const QStringList folders = {".Trashes",
                                     ".fseventsd",
                                     ".Spotlight-V100",
                                     ".TemporaryItems",
                                     ".DocumentRevisions-V100",
                                     ".AppleDouble",
                                     "$RECYCLE.BIN",
                                     ".Trash-1000"};
        const QStringList files = {".DS_Store",
                                   "._photo.jpg",
                                   "Thumbs.db",
                                   ".apdisk",
                                   ".AppleDB",
                                   ".AppleDesktop",
                                   ".com.apple.timemachine.donotpresent",
                                   "Icon\r",
                                   "desktop.ini",
                                   "ehthumbs.db",
                                   ".directory"};
        const QStringList nearMisses = {"desktop.ini.txt", ".Trash",         ".directoryX", "Icon",
                                        "Icon\r.png",      "ehthumbs.db.bak"};
        QTemporaryDir drive;
        for (const QString &name : folders)
            writeFile(drive.filePath(name + "/inside"), 10);
        for (const QString &name : files + nearMisses)
            writeFile(drive.filePath(name), 10);

        const CommandRun run = brisklo(arguments + QStringList{drive.path()});
        QCOMPARE(run.exitCode, 0);
        for (const QString &name : folders + files + nearMisses)
            QVERIFY2(QFileInfo::exists(drive.filePath(name)) != removed.contains(name),
                     qPrintable(name));
    }

    void dryRunListsWhatWouldGoAndRemovesNothing()
    {
        const CommandRun run = brisklo({"-n", "--list", folder()});
        QCOMPARE(run.exitCode, 0);
        const QString f = folder();
        QCOMPARE(run.out.section('\n', 0, 4),
                 QStringList({f + "/.Trashes/501/a.txt", f + "/.Trashes/501/b.txt",
                              f + "/.Trashes/501", f + "/.Trashes", f + "/Docs/.DS_Store"})
                     .join('\n'));
        QVERIFY(run.out.contains("Files that would be removed: 3\n"
                                 "Folders that would be removed: 2\n"
                                 "Space that would be freed: " +
                                 FormatSize(junkSpace()) + '\n'));
        QVERIFY(QFile::exists(path(".Trashes/501/a.txt")));
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
    }

    void jsonHoldsEveryFieldOfEachTarget()
    {
        const QString empty = tree->filePath("empty");
        QDir().mkpath(empty);
        const qint64 space = junkSpace();
        const CommandRun run = brisklo({"--json", folder(), empty});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray targets = QJsonDocument::fromJson(run.out.toUtf8()).array();
        QCOMPARE(targets.size(), 2);
        const QJsonObject first = targets.at(0).toObject();
        QCOMPARE(first.value("targetPath").toString(), folder());
        QCOMPARE(first.value("deviceInfo").toString(), QString());
        QCOMPARE(first.value("volumeLabel").toString(), QString());
        QCOMPARE(first.value("isDrive").toBool(true), false);
        QCOMPARE(first.value("freeSpaceBefore").toInteger(-1), 0);
        QCOMPARE(first.value("freeSpaceAfter").toInteger(-1), 0);
        QCOMPARE(first.value("filesRemoved").toInteger(), 3);
        QCOMPARE(first.value("foldersRemoved").toInteger(), 2);
        QCOMPARE(first.value("spaceFreed").toInteger(), space);
        QCOMPARE(targets.at(1).toObject().value("filesRemoved").toInteger(-1), 0);
    }

    void missingOrFilePathFailsButOthersAreCleaned()
    {
        const QString missing = tree->filePath("missing");
        const CommandRun run = brisklo({missing, path("Docs/notes.txt"), folder()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.err.contains(missing));
        QVERIFY(run.err.contains(path("Docs/notes.txt")));
        QVERIFY(run.out.startsWith("Target path: " + folder() + "\n"));
        QVERIFY(!QFile::exists(path(".Trashes")));
    }

    // The root folder, however it is written or reached, is refused. Below it only a folder
    // declared protected for the test (standing for a system folder with everything inside
    // it) is refused; the override lets it through.
    void refusesSystemFolders_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("refused");
        const QString declared = "DECLARED";
        QTest::newRow("root") << QStringList{"/"} << true;
        for (const char *root : {"//", "/tmp/..", "/./"})
            QTest::newRow(root) << QStringList{root} << true;
        QTest::newRow("link to the root") << QStringList{"LINK"} << true;
        QTest::newRow("declared") << QStringList{declared} << true;
        QTest::newRow("declared, written otherwise") << QStringList{declared + "/Docs/../"} << true;
        QTest::newRow("inside the declared") << QStringList{declared + "/Docs"} << true;
        QTest::newRow("overridden") << QStringList{"--no-preserve-root", declared} << false;
        QTest::newRow("a folder beside it") << QStringList{"BESIDE"} << false;
    }

    void refusesSystemFolders()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, refused);
        QVERIFY(QFile::link("/", tree->filePath("root-link")));
        writeFile(tree->filePath("beside/.DS_Store"), 1);
        arguments.replaceInStrings("DECLARED", folder());
        arguments.replaceInStrings("LINK", tree->filePath("root-link"));
        arguments.replaceInStrings("BESIDE", tree->filePath("beside"));
        const QString target = arguments.constLast();
        qputenv("BRISKLO_PROTECTED_FOLDER", QFile::encodeName(folder()));
        // Should a refusal fail, a dry run with a rule that no name matches.
        const QStringList rules = refused ? QStringList{"-n", "-r", "never-*-brisklo-test"}
                                          : QStringList{"-r", ".DS_Store"};
        const CommandRun run = brisklo(rules + arguments);
        qunsetenv("BRISKLO_PROTECTED_FOLDER");
        if (!refused) {
            QCOMPARE(run.exitCode, 0);
            QVERIFY2(run.out.contains("Total files removed: 1\n"), qPrintable(run.out));
            return;
        }
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "brisklo-clean: refusing to clean '" + target +
                              "', a system folder (use --no-preserve-root to override)\n");
        QCOMPARE(run.out, QString());
    }

    // The climb from a target to the root, as an ordinary user: a folder above it that the
    // user may not list still counts, and a target whose parent cannot be reached is refused
    // with the reason, never cleaned as if it lay outside every protected folder.
    void protectionFailsClosed()
    {
        if (geteuid() != 0)
            QSKIP("switching to another user needs root");
        const QString mine =
            path("unlisted/mine"); // the user's own, below a folder they cannot list
        const QString sealed =
            tree->filePath("sealed"); // the user's own, without search permission
        for (const QString &target : {mine, sealed}) {
            writeFile(target + "/.DS_Store", 1);
            QCOMPARE(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        }
        const auto search = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(tree->path(), search | QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(path("unlisted"), search));
        QVERIFY(QFile::setPermissions(sealed, QFile::ReadOwner));

        qputenv("BRISKLO_PROTECTED_FOLDER", QFile::encodeName(folder()));
        const CommandRun below = briskloAsUser({"-r", ".DS_Store", mine});
        const CommandRun blocked = briskloAsUser({"-r", ".DS_Store", sealed});
        qunsetenv("BRISKLO_PROTECTED_FOLDER");
        QCOMPARE(below.exitCode, 1);
        QCOMPARE(below.err, "brisklo-clean: refusing to clean '" + mine +
                                "', a system folder (use --no-preserve-root to override)\n");
        QCOMPARE(blocked.exitCode, 1);
        QCOMPARE(blocked.err, "brisklo-clean: refusing to clean '" + sealed +
                                  "', cannot check whether it lies inside a system folder: "
                                  "Permission denied (use --no-preserve-root to override)\n");
        for (const QString &target : {mine, sealed})
            QVERIFY2(QFile::exists(target + "/.DS_Store"), qPrintable(target));
    }

    void readOnlyVolumeFailsWithTheReasonOnce()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("LOCKED"));
        const QString root = volume.mountPrivately();
        QVERIFY(!root.isEmpty());
        // The matched chain comes first: its files and each of its folders are refused.
        for (const char *junk : {"/.DS_Store", "/a/._x", "/b/Thumbs.db", "/.Trashes/1/2/3/4/f"})
            writeFile(root + junk, 10);
        QCOMPARE(QProcess::execute("mount", {"-o", "remount,ro", root}), 0);

        const CommandRun run = brisklo({root});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, QString("brisklo-clean: cannot remove '%1/.Trashes/1/2/3/4/f': "
                                  "Read-only file system\n")
                              .arg(root));
        QVERIFY(run.out.contains("Total files removed: 0\n"));
        QVERIFY(QFile::exists(root + "/.DS_Store"));
    }

    // Root may remove anything; an ordinary user may not remove from a folder not theirs.
    void folderTheUserMayNotWriteFails()
    {
        if (geteuid() != 0)
            QSKIP("switching to another user needs root");
        QVERIFY(QFile::setPermissions(tree->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadOther |
                                                        QFile::ExeOther));
        const CommandRun run =
            runCommand("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                   BRISKLO_CLEAN_PATH, "--rule", ".DS_Store", path("Docs")});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "brisklo-clean: cannot remove '" + path("Docs/.DS_Store") +
                              "': Permission denied\n");
        QVERIFY(QFile::exists(path("Docs/.DS_Store")));
    }

    // Another file system below the target is not the target's: neither entered nor removed,
    // even where its mount point's name matches a rule; a bind mount of a folder of the same
    // file system included.
    void otherMountsBelowTheTargetAreLeft()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting needs root");
        const QString outside = tree->filePath("outside");
        writeFile(outside + "/.DS_Store", 1);
        for (const char *folder : {"plain", "bound"})
            QVERIFY(QDir().mkpath(path(folder)));
        const ExtraMount trashes = ExtraMount::tmpfs(path(".Trashes"));
        const ExtraMount plain = ExtraMount::tmpfs(path("plain"));
        const ExtraMount bound = ExtraMount::bind(outside, path("bound"));
        QVERIFY(trashes.isMounted() && plain.isMounted() && bound.isMounted());
        for (const char *file : {".Trashes/photo.jpg", "plain/.DS_Store"})
            writeFile(path(file), 1);

        const CommandRun run = brisklo({folder()});
        QCOMPARE(run.exitCode, 1);
        for (const char *file : {".Trashes/photo.jpg", "plain/.DS_Store", "bound/.DS_Store"})
            QVERIFY2(QFile::exists(path(file)), file);
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));
        const QString reason = "another file system is mounted there; it was left as it is\n";
        QVERIFY(run.err.contains("cannot remove '" + path(".Trashes") + "': " + reason));
        QVERIFY(run.err.contains("note: not entering '" + path("plain") + "': " + reason));
        QVERIFY(run.err.contains("note: not entering '" + path("bound") + "': " + reason));
    }

    // A folder name that is not valid UTF-8 is cleaned exactly, never its look-alike.
    void folderNamedByBytesIsCleanedExactly()
    {
        QVERIFY(runShell(tree->path(),
                         "mkdir \"$(printf 'p\\377')\" \"$(printf 'p\\357\\277\\275')\""
                         " && touch \"$(printf 'p\\377/.DS_Store')\" "
                         "\"$(printf 'p\\357\\277\\275/.DS_Store')\""));
        const CommandRun run = briskloInShell(tree->path(), "--list \"$(printf 'p\\377')\"");
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith("p\\xff/.DS_Store\n"));
        QVERIFY(run.out.contains("Target path: p\\xff\n"));
        QVERIFY(runShell(tree->path(), "test ! -e \"$(printf 'p\\377/.DS_Store')\" && "
                                       "test -e \"$(printf 'p\\357\\277\\275/.DS_Store')\""));
    }

    // Names from a drive never reach the terminal as control sequences, each line names one
    // path, and two different names never print alike.
    void namesArePrintedSafely()
    {
        QVERIFY(runShell(folder(), "touch \"$(printf '._\\033]0;title\\007')\" "
                                   "\"$(printf '._two\\nlines')\" '._back\\slash' "
                                   "\"$(printf '._\\377')\" \"$(printf '._\\376')\""));
        const QStringList escaped = {"._\\x1b]0;title\\x07", "._\\xfe", "._\\xff",
                                     "._back\\\\slash", "._two\\nlines"};

        const CommandRun raw = brisklo({"--dry-run", "-0", "--rule", "._*", folder()});
        QCOMPARE(raw.exitCode, 0);
        QByteArrayList names = raw.rawOut.split('\0');
        QCOMPARE(names.takeLast(), QByteArray());
        for (QByteArray &name : names)
            name = name.mid(QFile::encodeName(folder()).size() + 1);
        std::sort(names.begin(), names.end());
        QCOMPARE(names, QByteArrayList({"._\033]0;title\007", "._back\\slash", "._two\nlines",
                                        "._\376", "._\377"}));
        QVERIFY(raw.err.contains("Files that would be removed: 5\n"));

        const CommandRun list = brisklo({"--dry-run", "--list", "--rule", "._*", folder()});
        QStringList lines = list.out.split('\n').mid(0, 5);
        for (QString &line : lines)
            line = line.mid(folder().size() + 1);
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, escaped);

        const CommandRun json = brisklo({"--list", "--json", "--rule", "._*", folder()});
        QCOMPARE(json.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.rawOut, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QStringList removed;
        for (const QJsonValue &value : document.array().at(0).toObject().value("removed").toArray())
            removed.append(value.toString().mid(folder().size() + 1));
        std::sort(removed.begin(), removed.end());
        QCOMPARE(removed, escaped);
        QCOMPARE(document.array().at(0).toObject().value("errors").toArray(), QJsonArray());
    }

    // lost+found at the root of an ext4 volume is the file system's own: a user who cannot
    // read it hears nothing of it. The same name elsewhere, and every other folder the user
    // cannot read, is told.
    void foldersTheFileSystemKeepsArePassedOver()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("KEEPS"));
        const QString root = volume.mountPrivately();
        QVERIFY(!root.isEmpty());
        QVERIFY(QFileInfo(root + "/lost+found").isDir());
        QVERIFY(openToUser(root));
        writeFile(root + "/.DS_Store", 1);

        const CommandRun kept = briskloAsUser({"--rule", ".DS_Store", root});
        QCOMPARE(kept.err, QString());
        QCOMPARE(kept.exitCode, 0);
        QVERIFY(!QFile::exists(root + "/.DS_Store"));

        makeLockedFolder(root + "/locked");
        makeLockedFolder(root + "/sub/lost+found");
        const CommandRun told = briskloAsUser({"--rule", ".DS_Store", root});
        QCOMPARE(told.exitCode, 1);
        QCOMPARE(told.err, QString("brisklo-clean: cannot read '%1/locked': Permission denied\n"
                                   "brisklo-clean: cannot read '%1/sub/lost+found': "
                                   "Permission denied\n")
                               .arg(root));
    }

    // A folder the user may list but not enter (mode 444): its entries cannot be examined.
    // Where the listing gives no entry type, that must be told as where it does.
    void entriesThatCannotBeExaminedAreTold_data()
    {
        QTest::addColumn<LoopVolume::FileSystem>("fileSystem");
        QTest::newRow("ext4") << LoopVolume::FileSystem::Ext4;
        QTest::newRow("ext4 without filetype") << LoopVolume::FileSystem::Ext4WithoutFileType;
    }

    void entriesThatCannotBeExaminedAreTold()
    {
        QFETCH(LoopVolume::FileSystem, fileSystem);
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("TYPES"), fileSystem);
        const QString root = volume.mountPrivately();
        QVERIFY(!root.isEmpty());
        QVERIFY(openToUser(root));
        const QString box = root + "/box";
        for (const char *name : {"/.DS_Store", "/keep.txt", "/sub/.DS_Store"})
            writeFile(box + name, 1);
        writeFile(root + "/other/.DS_Store", 1);
        for (const QString &folder : {box, box + "/sub", root + "/other"})
            QVERIFY(QProcess::execute("chown", {"65534:65534", folder}) == 0);
        QVERIFY(QFile::setPermissions(box, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

        const CommandRun run = briskloAsUser({"--rule", ".DS_Store", root});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains("brisklo-clean: cannot remove '" + box +
                                  "/.DS_Store': Permission denied\n"),
                 qPrintable(run.err));
        // Typed listings tell the sub-folder; the others the folder whose entries were hidden.
        QVERIFY2(run.err.contains("cannot read '" + box + "/sub': Permission denied\n") ||
                     run.err.contains("cannot read '" + box + "': Permission denied\n"),
                 qPrintable(run.err));
        QVERIFY(QFile::exists(box + "/.DS_Store"));
        QVERIFY(!QFile::exists(root + "/other/.DS_Store"));
    }

    // A btrfs subvolume is another file system to the walk, as to find -xdev: not entered,
    // noted, and a read-only snapshot among them no longer stops the walk.
    void btrfsSubvolumesAreNotEntered()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("SUBVOLS"), LoopVolume::FileSystem::Btrfs);
        const QString root = volume.mountPrivately();
        if (root.isEmpty())
            QSKIP("no btrfs here (btrfs-progs, or the kernel's support, is missing)");
        for (const char *subvolume : {"/sub", "/.Trashes"})
            QCOMPARE(QProcess::execute("btrfs", {"-q", "subvolume", "create", root + subvolume}),
                     0);
        for (const char *file : {"/sub/.DS_Store", "/.Trashes/f", "/.DS_Store"})
            writeFile(root + file, 1);
        QCOMPARE(
            QProcess::execute("btrfs", {"-q", "subvolume", "snapshot", "-r", root, root + "/snap"}),
            0);
        writeFile(root + "/zz/.DS_Store", 1); // walked after the snapshot

        const CommandRun run = brisklo({root});
        QCOMPARE(run.exitCode, 1);
        const QString reason = "another file system is mounted there; it was left as it is\n";
        QCOMPARE(run.err, "brisklo-clean: note: not entering '" + root + "/snap': " + reason +
                              "brisklo-clean: note: not entering '" + root + "/sub': " + reason +
                              "brisklo-clean: cannot remove '" + root + "/.Trashes': " + reason);
        for (const char *stays : {"/sub/.DS_Store", "/.Trashes/f", "/snap/.DS_Store"})
            QVERIFY2(QFile::exists(root + stays), stays);
        QVERIFY(!QFile::exists(root + "/zz/.DS_Store"));
        QVERIFY(!QFile::exists(root + "/.DS_Store"));
    }

    // Where openat2 is missing or refused, the walk opens folders the older way and still
    // stays on the target's mount.
    void cleansWithoutOpenat2_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("missing (ENOSYS)") << ENOSYS;
        QTest::newRow("refused by a sandbox (EPERM)") << EPERM;
    }

    void cleansWithoutOpenat2()
    {
        QFETCH(int, error);
        if (!LoopVolume::canMount())
            QSKIP("mounting needs root");
        const QString outside = tree->filePath("outside");
        writeFile(outside + "/.DS_Store", 1);
        for (const char *folder : {"plain", "bound"})
            QVERIFY(QDir().mkpath(path(folder)));
        const ExtraMount plain = ExtraMount::tmpfs(path("plain"));
        const ExtraMount bound = ExtraMount::bind(outside, path("bound"));
        QVERIFY(plain.isMounted() && bound.isMounted());
        writeFile(path("plain/.DS_Store"), 1);

        const CommandRun run = runCommand(WITHOUT_OPENAT2_PATH,
                                          {QString::number(error), BRISKLO_CLEAN_PATH, folder()});
        QCOMPARE(run.exitCode, 0);
        const QString reason = "another file system is mounted there; it was left as it is\n";
        QCOMPARE(run.err, "brisklo-clean: note: not entering '" + path("bound") + "': " + reason +
                              "brisklo-clean: note: not entering '" + path("plain") +
                              "': " + reason);
        QVERIFY(run.out.contains("Total files removed: 3\n"));
        QVERIFY(!QFile::exists(path(".Trashes")));
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));
        QVERIFY(QFile::exists(path("plain/.DS_Store")));
        QVERIFY(QFile::exists(outside + "/.DS_Store"));
    }

    // Files of the largest size a file can have, sparse: their holes take nothing, and their
    // removal gives nothing back. Nor does a file whose other name stays.
    void spaceFreedIsWhatTheVolumeGetsBack()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting needs root");
        const QString huge = tree->filePath("huge"); // tmpfs allows files of 2^63-1 bytes
        QVERIFY(QDir().mkpath(huge));
        const ExtraMount mount = ExtraMount::tmpfs(huge);
        QVERIFY(mount.isMounted());
        for (const char *name : {"/._a", "/._b", "/._c"}) {
            QFile file(huge + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(std::numeric_limits<qint64>::max()));
        }
        writeFile(huge + "/kept.txt", 100000);
        QVERIFY(QFile::link(huge + "/kept.txt", huge + "/._link")); // a symbolic link's own
        QVERIFY(runShell(huge, "ln kept.txt ._hard"));
        const qint64 linkSpace = allocatedSpace({huge + "/._link"});

        const CommandRun text = brisklo({"-n", huge});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains("Space that would be freed: " + FormatSize(linkSpace) + '\n'),
                 qPrintable(text.out));
        const CommandRun json = brisklo({"--json", huge});
        QCOMPARE(json.exitCode, 0);
        const QJsonObject target = QJsonDocument::fromJson(json.rawOut).array().at(0).toObject();
        QCOMPARE(target.value("filesRemoved").toInteger(), 5);
        QCOMPARE(target.value("spaceFreed").toInteger(-1), linkSpace);
        QCOMPARE(QDir(huge).entryList(QDir::Files | QDir::Hidden), QStringList({"kept.txt"}));
    }

    // Given, such a rule is a usage error (see the cases of every system); stored, it is told
    // and the others apply.
    void storedRulesThatCanNeverMatch_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("empty") << "";
        QTest::newRow("slash") << "Docs/.DS_Store";
        QTest::newRow("open set") << "[";
        QTest::newRow("reversed range") << "[z-a]";
        QTest::newRow("negated set left open") << "[^]*";
        QTest::newRow("set of the slash alone") << "[/]*";
    }

    void storedRulesThatCanNeverMatch()
    {
        QFETCH(QString, rule);
        {
            AppSettings settings;
            WriteCleanupRules(settings, {".DS_Store", rule});
        }
        const CommandRun stored = brisklo({folder()});
        QCOMPARE(stored.exitCode, 0);
        QVERIFY(
            stored.err.startsWith("brisklo-clean: rule '" + rule + "' can never match a name: "));
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));
    }

    // Stored rules narrowed to ".DS_Store" that cannot be read must not turn into the defaults:
    // only a missing file means them.
    void storedRulesThatCannotBeReadAreRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::newRow("mode 600, another owner") << "chmod 600 \"$0\""
                                                 << "Permission denied";
        QTest::newRow("a folder in its place") << "rm \"$0\" && mkdir \"$0\""
                                               << "it is a folder";
        QTest::newRow("random bytes") << "head -c 4096 /dev/urandom >\"$0\""
                                      << "the file is damaged";
        QTest::newRow("cut off mid-entry")
            << "printf '[rules]\\n1\\\\rule=.DS_Store\\n2\\\\ru' >\"$0\""
            << "the file is damaged";
        QTest::newRow("cut off after an entry")
            << "printf '[rules]\\n1\\\\rule=.DS_Store\\n' >\"$0\""
            << "the rule list is cut off";
    }

    void storedRulesThatCannotBeReadAreRefused()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        if (geteuid() != 0)
            QSKIP("running as another user needs root");
        writeFile(path("Thumbs.db"), 1);
        writeFile(path("._x"), 1);
        const QString settingsFile = AppSettings().fileName();
        {
            AppSettings settings;
            WriteCleanupRules(settings, {".DS_Store"});
        }
        QVERIFY(runCommand("sh", {"-c", damage, settingsFile}).exitCode == 0);
        // The other user reaches the file and the target; only the file's own mode stops it.
        for (const QString &folder :
             {env->home(), env->configHome(), QFileInfo(settingsFile).path(), tree->path()})
            QVERIFY(QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther |
                                                      QFile::ReadOther));
        const CommandRun run =
            runCommand("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups",
                                   BRISKLO_CLEAN_PATH, "--list", folder()});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, "brisklo-clean: cannot read the stored rules in '" + settingsFile +
                              "': " + reason +
                              " (give the rules with --rule, or mend or remove the file)\n");
        QCOMPARE(run.out, QString());
        for (const char *kept : {"Thumbs.db", "._x", "Docs/.DS_Store"})
            QVERIFY2(QFile::exists(path(kept)), kept);
        QVERIFY(runCommand("rm", {"-rf", settingsFile}).exitCode == 0);
    }

    void pathIsOpenedExactlyAsGiven_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("err");
        QTest::newRow("empty, not the root")
            << QStringList({"-n", "--no-preserve-root", ""})
            << "brisklo-clean: cannot clean '': No such file or directory\n";
        QTest::newRow("empty, no root refusal")
            << QStringList({"-n", ""})
            << "brisklo-clean: cannot clean '': No such file or directory\n";
        QTest::newRow("a file, no separator added")
            << QStringList({"notes.txt"})
            << "brisklo-clean: cannot clean 'notes.txt': Not a directory\n";
    }

    void pathIsOpenedExactlyAsGiven()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, err);
        QString script;
        for (const QString &argument : arguments)
            script += " '" + argument + "'";
        const CommandRun run = briskloInShell(path("Docs"), script);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, QString());
    }

    // Undecodable bytes are characters of their own: equal only to themselves, never to
    // U+FFFD or to another undecodable byte.
    void ruleThatIsNotUtf8MatchesItsOwnBytes()
    {
        QVERIFY(runShell(folder(), "touch \"$(printf 'caf\\351')\" \"$(printf 'CAF\\351')\" "
                                   "\"$(printf 'caf\\377')\" \"$(printf 'caf\\357\\277\\275')\" "
                                   "\"$(printf 'caf\\303\\251')\""));
        const CommandRun run = briskloInShell(folder(), "--list -r \"$(printf 'caf\\351')\" .");
        QCOMPARE(run.exitCode, 0);
        QStringList lines = run.out.split('\n').mid(0, 2);
        std::sort(lines.begin(), lines.end());
        QCOMPARE(lines, QStringList({"./CAF\\xe9", "./caf\\xe9"}));
        QVERIFY(run.out.contains("Total files removed: 2\n"));
        QVERIFY(runShell(folder(), "test -e \"$(printf 'caf\\377')\" && "
                                   "test -e \"$(printf 'caf\\357\\277\\275')\" && "
                                   "test -e \"$(printf 'caf\\303\\251')\""));
    }

    void ruleMatchingEveryNameNeedsForceRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::newRow("star") << "*";
        QTest::newRow("one or more") << "?*";
        QTest::newRow("stars") << "**";
        QTest::newRow("set excluding the slash") << "[!/]*";
        QTest::newRow("caret set excluding the slash") << "*[^/]";
    }

    void ruleMatchingEveryNameNeedsForceRule()
    {
        QFETCH(QString, rule);
        const CommandRun refused = brisklo({"-r", rule, folder()});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.err.startsWith("brisklo-clean: rule '" + rule + "' matches every name"));
        QVERIFY(refused.err.contains("--force-rule"));
        QVERIFY(QFile::exists(path("Docs/notes.txt")));
        {
            AppSettings settings;
            WriteCleanupRules(settings, {rule});
        }
        QCOMPARE(brisklo({folder()}).exitCode, 2);
        QVERIFY(QFile::exists(path("Docs/notes.txt")));

        const CommandRun forced = brisklo({"--force-rule", folder()});
        QCOMPARE(forced.exitCode, 0);
        QVERIFY(QDir(folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                       QDir::NoDotAndDotDot));
    }

    // A file named "-r*" makes the shell's "*" read as a rule; that rule is refused.
    void fileNamedLikeARuleIsNoRule()
    {
        writeFile(path("-r*"), 1);
        QVERIFY(!briskloInShell(folder(), "-n --list *").err.isEmpty());
        QCOMPARE(briskloInShell(folder(), "-n --list *").exitCode, 2);
        const CommandRun safe = briskloInShell(folder(), "-n --list -- ./*");
        QVERIFY(safe.out.contains("./Docs/.DS_Store\n"));
        QCOMPARE(safe.err, "brisklo-clean: cannot clean './-r*': Not a directory\n");
    }

    void noUsableStoredRuleIsAnError()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"[", "a/b"});
        }
        const CommandRun run = brisklo({folder()});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.endsWith("brisklo-clean: no usable rule: nothing would be removed\n"));
        QCOMPARE(run.out, QString());
    }

    void writeErrorsOnStandardOutputAreTold_data()
    {
        QTest::addColumn<QString>("redirection");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<bool>("removes");
        QTest::addColumn<QString>("reason");
        const QString full = "No space left on device";
        // Listing, the cleanup stops at its first entry, which comes before Docs/.DS_Store.
        QTest::newRow("full, list") << ">/dev/full"
                                    << "--list" << false << full;
        QTest::newRow("full, figures") << ">/dev/full"
                                       << "" << true << full;
        QTest::newRow("full, null") << ">/dev/full"
                                    << "-0" << false << full;
        QTest::newRow("full, json") << ">/dev/full"
                                    << "--json" << true << full;
        // Refused before anything is opened, which could take the descriptor.
        QTest::newRow("closed") << ">&-"
                                << "--list" << false << "standard output is closed";
        // A pipe whose only reader is gone before anything is written, SIGPIPE ignored.
        QTest::newRow("pipe without reader") << ">&4 4>&-"
                                             << "--list" << false << "Broken pipe";
        QTest::newRow("pipe without reader, json list")
            << ">&4 4>&-"
            << "--json --list" << false << "Broken pipe";
    }

    void writeErrorsOnStandardOutputAreTold()
    {
        QFETCH(QString, redirection);
        QFETCH(QString, arguments);
        QFETCH(bool, removes);
        QFETCH(QString, reason);
        const QString pipe = tree->filePath("pipe");
        const QString script =
            "mkfifo \"$2\" && exec 3<>\"$2\" 4>\"$2\" 3<&- && trap '' PIPE && exec \"$0\" " +
            arguments + " \"$1\" " + redirection;
        const CommandRun run = runCommand("sh", {"-c", script, BRISKLO_CLEAN_PATH, folder(), pipe});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("brisklo-clean: write error: " + reason + "\n"),
                 qPrintable(run.err));
        QCOMPARE(QFile::exists(path("Docs/.DS_Store")), !removes);
    }

    void failedWriteStopsAtOnce_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::newRow("list") << "--list";
        QTest::newRow("null") << "-0";
    }

    // Far more entries than any output buffer holds: the first line that cannot be written
    // stops the cleanup, so at most its own entry goes unlisted.
    void failedWriteStopsAtOnce()
    {
        QFETCH(QString, arguments);
        const int count = 3000;
        const QString many = makeManyFiles(tree->filePath(QStringLiteral("many")), count);
        QVERIFY(!many.isEmpty());
        const QString script = "exec \"$0\" " + arguments + " -r '._*' \"$1\" >/dev/full";
        const CommandRun run = runCommand("sh", {"-c", script, BRISKLO_CLEAN_PATH, many});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.endsWith("write error: No space left on device\n"), qPrintable(run.err));
        QVERIFY(QDir(many).entryList(QDir::Files | QDir::Hidden).size() >= count - 1);
    }

    // The JSON goes out as the cleanup goes. The reader takes the object's opening, held back
    // at the target's door, and leaves: the entry whose line then cannot be written is the only
    // one removed, and nothing waits in memory for the end.
    void jsonListStopsWhenItsReaderLeaves()
    {
        const int count = 100;
        const QString many = makeManyFiles(tree->filePath(QStringLiteral("many")), count);
        QVERIFY(!many.isEmpty());
        int ends[2];
        QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
        QProcess cleaner;
        cleaner.setChildProcessModifier([&ends] {
            ::signal(SIGPIPE, SIG_IGN);
            ::dup2(ends[1], STDOUT_FILENO);
        });
        QByteArray opening(4096, '\0');
        bool held = false;
        {
            // Gone at the end of the block, the gate holds no later opening of the folder.
            FanotifyGate gate(many);
            QVERIFY(gate.isSet());
            cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH),
                          {"--json", "--list", "-r", "._*", many});
            held = gate.holdOpening(pid_t(cleaner.processId()));
            ::close(ends[1]);
            // The opening is there by now, unless the cleaner holds it back.
            pollfd written{ends[0], POLLIN, 0};
            const bool any = ::poll(&written, 1, 60000) == 1;
            opening.resize(any ? std::max<ssize_t>(0, ::read(ends[0], opening.data(), 4096)) : 0);
            ::close(ends[0]);
        }
        QVERIFY(cleaner.waitForFinished(60000));
        QVERIFY(held);

        QVERIFY2(opening.startsWith("[") && opening.endsWith("\"removed\": ["),
                 opening.constData());
        QCOMPARE(cleaner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cleaner.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(cleaner.readAllStandardError()),
                 "brisklo-clean: write error: Broken pipe\n");
        QCOMPARE(QDir(many).entryList(QDir::Files | QDir::Hidden).size(), count - 1);
    }

    // Written piece by piece, the report is still one JSON document, holding what the list
    // prints: names with quotes, backslashes, controls and bytes that are not UTF-8 among them.
    void streamedJsonHoldsWhatTheListPrints()
    {
        QVERIFY(runShell(folder(), "mkdir -p 'Docs/._q\"uote' && touch 'Docs/._q\"uote/x' "
                                   "'._back\\slash' \"$(printf '._tab\\tand\\377')\""));
        const QString empty = tree->filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        const CommandRun list = brisklo({"-n", "--list", folder(), empty});
        QCOMPARE(list.exitCode, 0);
        const CommandRun run = brisklo({"--json", "--list", folder(), empty});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonArray targets = QJsonDocument::fromJson(run.rawOut, &error).array();
        QCOMPARE(error.error, QJsonParseError::NoError);
        QCOMPARE(targets.size(), 2);
        QStringList removed;
        for (const QJsonValue path : targets.at(0).toObject().value("removed").toArray())
            removed << path.toString();
        QCOMPARE(removed.size(), 9);
        QCOMPARE(removed, list.out.split('\n').mid(0, removed.size()));
        QCOMPARE(targets.at(0).toObject().value("filesRemoved").toInteger(), 6);
        QCOMPARE(targets.at(1).toObject().value("removed").toArray(), QJsonArray());
        QCOMPARE(targets.at(1).toObject().value("targetPath").toString(), empty);
    }

    // Every PATH has its object, with its errors, also when it could not be opened or was
    // refused; and its list of removed paths with --list.
    void jsonHasAnObjectForEveryPath()
    {
        const QString missing = tree->filePath("missing");
        const CommandRun run = brisklo({"-n", "--json", "--list", missing, folder(), "/"});
        QCOMPARE(run.exitCode, 1);
        const QJsonArray targets = QJsonDocument::fromJson(run.rawOut).array();
        QCOMPARE(targets.size(), 3);
        const auto errorsOf = [&](int i) {
            return targets.at(i).toObject().value("errors").toArray();
        };
        QCOMPARE(errorsOf(0), QJsonArray({QJsonObject{{"path", missing},
                                                      {"error", "No such file or directory"}}}));
        QCOMPARE(errorsOf(1), QJsonArray());
        QCOMPARE(targets.at(1).toObject().value("removed").toArray().size(), 5);
        QCOMPARE(errorsOf(2).size(), 1);
        QCOMPARE(errorsOf(2).at(0).toObject().value("path").toString(), QString("/"));
        QVERIFY(
            errorsOf(2).at(0).toObject().value("error").toString().contains("--no-preserve-root"));
        for (const int i : {0, 2}) {
            QCOMPARE(targets.at(i).toObject().value("filesRemoved").toInteger(-1), 0);
            QCOMPARE(targets.at(i).toObject().value("removed").toArray(), QJsonArray());
        }
    }

    // Invisible and reordering characters are escaped like controls, so that no name prints
    // like another or turns a line around.
    void invisibleCharactersAreEscaped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("printed");
        QTest::newRow("byte-order mark") << QByteArray("._a\xef\xbb\xbf") << "._a\\xef\\xbb\\xbf";
        QTest::newRow("right-to-left override")
            << QByteArray("._\xe2\x80\xaetxt.exe") << "._\\xe2\\x80\\xaetxt.exe";
        QTest::newRow("line separator") << QByteArray("._\xe2\x80\xa8") << "._\\xe2\\x80\\xa8";
        QTest::newRow("paragraph separator") << QByteArray("._\xe2\x80\xa9") << "._\\xe2\\x80\\xa9";
        QTest::newRow("zero width space") << QByteArray("._\xe2\x80\x8b") << "._\\xe2\\x80\\x8b";
        QTest::newRow("isolate") << QByteArray("._\xe2\x81\xa6") << "._\\xe2\\x81\\xa6";
        QTest::newRow("visible text stays")
            << QByteArray("._caf\xc3\xa9") << QString::fromUtf8("._café");
    }

    void invisibleCharactersAreEscaped()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, printed);
        const QString empty = tree->filePath("empty");
        QVERIFY(QDir().mkpath(empty));
        QFile file(QFile::decodeName(QFile::encodeName(empty) + '/' + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const CommandRun run = brisklo({"-n", "--list", "-r", "._*", empty});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out.section('\n', 0, 0), empty + '/' + printed);
    }

    void interruptionStopsAndTellsWhatWasRemoved_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGINT (Ctrl-C)") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    // The signal comes once the list has begun. The test then reads no more, so the cleanup
    // blocks on the full pipe long before the end of the tree whatever the machine's load.
    void interruptionStopsAndTellsWhatWasRemoved()
    {
        QFETCH(int, signal);
        const int count = 30000;
        const QString big = makeManyFiles(tree->filePath(QStringLiteral("big")), count);
        QVERIFY(!big.isEmpty());
        QProcess cleaner;
        cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH), {"--list", "-r", "._*", big});
        QVERIFY(cleaner.waitForReadyRead(60000));
        QCOMPARE(::kill(pid_t(cleaner.processId()), signal), 0);
        QVERIFY(cleaner.waitForFinished(60000));

        QCOMPARE(cleaner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cleaner.exitCode(), 130);
        QCOMPARE(QString::fromUtf8(cleaner.readAllStandardError()), "brisklo-clean: stopped\n");
        const QStringList lines = QString::fromUtf8(cleaner.readAllStandardOutput()).split('\n');
        const qsizetype listed = lines.indexOf("Target path: " + big);
        QVERIFY(listed > 0);
        QCOMPARE(lines.mid(listed + 1, 1),
                 QStringList{QString("Total files removed: %1").arg(listed)});
        const qsizetype left = QDir(big).entryList(QDir::Files | QDir::Hidden).size();
        QVERIFY(left > 0);
        QCOMPARE(left + listed, count);
    }

    // Stopped before its last PATH, --json --list still holds an object for every PATH; one
    // the cleanup did not reach has nothing removed. The cleaner is held at its first folder
    // (a permission event of fanotify) until the signal is sent, whatever the machine's load.
    void interruptedJsonListHasAnObjectForEveryPath()
    {
        QStringList notReached;
        for (const char *name : {"later1", "later2", "later3"}) {
            notReached << tree->filePath(name);
            writeFile(notReached.constLast() + "/.DS_Store", 3);
        }
        FanotifyGate gate(path(".Trashes"));
        if (!gate.isSet())
            QSKIP("holding the cleaner at a folder needs fanotify (CAP_SYS_ADMIN)");
        QProcess cleaner;
        cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH),
                      QStringList{"--json", "--list", folder()} + notReached);
        QVERIFY(gate.holdOpening(pid_t(cleaner.processId())));
        QCOMPARE(::kill(pid_t(cleaner.processId()), SIGINT), 0);
        // Released before the handler has run, the cleaner could finish every PATH first.
        QVERIFY(waitUntilInterruptionTaken(pid_t(cleaner.processId())));
        gate.release();
        QVERIFY(cleaner.waitForFinished(60000));

        QCOMPARE(cleaner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cleaner.exitCode(), 130);
        QCOMPARE(QString::fromUtf8(cleaner.readAllStandardError()), "brisklo-clean: stopped\n");
        const QJsonArray targets = QJsonDocument::fromJson(cleaner.readAllStandardOutput()).array();
        QCOMPARE(targets.size(), 4);
        for (int i = 1; i < 4; ++i) {
            const QJsonObject later = targets.at(i).toObject();
            QCOMPARE(later.value("targetPath").toString(), notReached.at(i - 1));
            QCOMPARE(later.value("filesRemoved").toInteger(-1), 0);
            QCOMPARE(later.value("removed").toArray(), QJsonArray());
            QVERIFY(QFile::exists(notReached.at(i - 1) + "/.DS_Store"));
        }
    }

    // Ctrl-C, then SIGTERM from whatever waits for the program: the second interruption ends
    // it, whichever signal it is. Its standard output is a pipe already full, so it cannot end
    // by itself before the second signal, which goes once the first one's handler has run.
    void secondInterruptionEndsTheProgram()
    {
        int ends[2];
        QCOMPARE(::pipe2(ends, O_CLOEXEC | O_NONBLOCK), 0);
        const char block[4096] = {};
        while (::write(ends[1], block, sizeof block) > 0) {
        }
        QCOMPARE(::fcntl(ends[1], F_SETFL, 0), 0); // the cleaner's writes wait
        QProcess cleaner;
        cleaner.setChildProcessModifier([&ends] { ::dup2(ends[1], STDOUT_FILENO); });
        cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH), {folder()});
        QVERIFY(cleaner.waitForStarted());
        ::close(ends[1]);
        const pid_t pid = pid_t(cleaner.processId());
        const QDeadlineTimer deadline(30000);
        while (!catches(pid, SIGINT) && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(::kill(pid, SIGINT), 0);
        const bool bothGivenUp = waitUntilInterruptionTaken(pid);
        QCOMPARE(::kill(pid, SIGTERM), 0);
        char drain[4096];
        while (::read(ends[0], drain, sizeof drain) > 0) {
        }
        ::close(ends[0]);
        QVERIFY(cleaner.waitForFinished(60000));
        QVERIFY(bothGivenUp);
        QCOMPARE(cleaner.exitStatus(), QProcess::CrashExit);
        QCOMPARE(cleaner.exitCode(), SIGTERM);
    }

    void interruptionDuringASlowReplyStopsThere_data()
    {
        QTest::addColumn<FuseMount::Hold>("hold");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("listing") << FuseMount::Hold::FirstListing << QStringList{"readdir slow"};
        QTest::newRow("examination")
            << FuseMount::Hold::FirstLookup << QStringList{"readdir slow", "lookup ._00000"};
    }

    // On a medium that takes its time (the tests' FUSE file system holds a request of its
    // slow/ folder, whose listing gives no entry's type), Ctrl-C during that request stops the
    // cleanup when the reply comes: no further batch of the listing, no further entry examined.
    void interruptionDuringASlowReplyStopsThere()
    {
        QFETCH(FuseMount::Hold, hold);
        QFETCH(QStringList, requests);
        FuseMount medium(hold);
        if (!medium.isMounted())
            QSKIP("a FUSE file system needs /dev/fuse and root");
        QProcess cleaner;
        cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH), {"-n", medium.path("slow")});
        QVERIFY(medium.waitUntilHeld());
        QCOMPARE(::kill(pid_t(cleaner.processId()), SIGINT), 0);
        QVERIFY(waitUntilInterruptionTaken(pid_t(cleaner.processId())));
        medium.release();
        QVERIFY(cleaner.waitForFinished(60000));

        QCOMPARE(cleaner.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cleaner.exitCode(), 130);
        QCOMPARE(QString::fromUtf8(cleaner.readAllStandardError()), "brisklo-clean: stopped\n");
        QCOMPARE(medium.requests(), requests);
    }

    void secondInterruptionDuringASlowReplyEndsTheProgram_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("afterTheFirstIsTaken");
        // Ctrl-C pressed twice: two signals of one kind that came together would be one.
        QTest::newRow("Ctrl-C twice") << SIGINT << true;
        // Both pending at once: both handlers run, and the second ends the program.
        QTest::newRow("Ctrl-C and SIGTERM together") << SIGTERM << false;
    }

    // The same held request: with a second interruption during it, the program goes no
    // further once the reply comes (a FUSE request that its file system has taken holds
    // even a killed process until it is answered).
    void secondInterruptionDuringASlowReplyEndsTheProgram()
    {
        QFETCH(int, second);
        QFETCH(bool, afterTheFirstIsTaken);
        FuseMount medium(FuseMount::Hold::FirstLookup);
        if (!medium.isMounted())
            QSKIP("a FUSE file system needs /dev/fuse and root");
        QProcess cleaner;
        cleaner.start(QStringLiteral(BRISKLO_CLEAN_PATH), {"-n", medium.path("slow")});
        QVERIFY(medium.waitUntilHeld());
        const pid_t pid = pid_t(cleaner.processId());
        QCOMPARE(::kill(pid, SIGINT), 0);
        if (afterTheFirstIsTaken)
            QVERIFY(waitUntilInterruptionTaken(pid));
        QCOMPARE(::kill(pid, second), 0);
        // Released only once both are taken, however late the program's handler runs.
        QVERIFY(waitUntilBeingEnded(pid));
        medium.release();
        QVERIFY(cleaner.waitForFinished(60000));
        QCOMPARE(cleaner.exitStatus(), QProcess::CrashExit);
        QCOMPARE(medium.requests(), QStringList({"readdir slow", "lookup ._00000"}));
    }
};

QTEST_GUILESS_MAIN(tst_BriskloCleanCommand)
#include "tst_brisklocleancommand.moc"
