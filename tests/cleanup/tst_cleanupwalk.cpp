#include "cleanup/engine/CleanupWalk.h"
#include "cleanup/engine/RuleMatcher.h"
#include "platform/FileTree.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/ExtraMount.h"
#include "tests/common/FuseMount.h"
#include "tests/common/LoopVolume.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

const QStringList defaultRules = {".Spotlight-V100", ".Trashes", ".fseventsd", "._*",
                                  "thumbs.db",       ".ds_store"};

// A folder to clean inside a private temporary folder that also holds things outside it.
class Sandbox
{
public:
    explicit Sandbox(const QString &base = QDir::tempPath())
        : root(base + QStringLiteral("/tst_cleanupwalk-XXXXXX"))
    {
        QDir(root.path()).mkpath(QStringLiteral("target"));
        QDir(root.path()).mkpath(QStringLiteral("outside"));
    }

    QString target() const { return root.filePath(QStringLiteral("target")); }
    QString outside() const { return root.filePath(QStringLiteral("outside")); }
    QString path(const QString &relative) const { return target() + '/' + relative; }

    // Creates a file below the target with that many bytes, and its folders.
    void file(const QString &relative, int size = 0) const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    void folder(const QString &relative) const { QVERIFY(QDir().mkpath(path(relative))); }
    // The space these entries take on the volume.
    qint64 space(const QStringList &relative) const
    {
        QStringList paths;
        for (const QString &entry : relative)
            paths << path(entry);
        return allocatedSpace(paths);
    }
    bool exists(const QString &relative) const
    {
        return QFileInfo(path(relative)).exists() || QFileInfo(path(relative)).isSymLink();
    }
    QStringList entries(const QString &relative = QString()) const
    {
        return QDir(path(relative))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

private:
    QTemporaryDir root;
};

// Runs a shell line in a folder; for trees Qt cannot make (raw names, very deep paths).
bool runShell(const QString &folder, const QString &script)
{
    QProcess shell;
    shell.setWorkingDirectory(folder);
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    return shell.waitForFinished(120000) && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0;
}

struct WalkResult
{
    CleanupResults counts;
    QStringList removed;
    QMap<QString, qint64> sizes; // of each removed path, as told
};

// The walk of a folder opened by its path, as a cleanup run opens its target.
CleanupResults cleanFolder(CleanupWalk &walk, const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    FileTree::Folder target = FileTree::Folder::open(path);
    return walk.clean(target, path);
}

WalkResult clean(const QString &folder, const QStringList &rules = defaultRules,
                 bool dryRun = false)
{
    const RuleMatcher matcher(rules);
    const std::atomic_bool stop{false};
    CleanupWalk walk(matcher, stop);
    walk.setDryRun(dryRun);
    WalkResult result;
    walk.setRemovalListener([&result](const QByteArray &path, RemovedKind, qint64 size) {
        result.removed << QFile::decodeName(path);
        result.sizes.insert(QFile::decodeName(path), size);
    });
    result.counts = cleanFolder(walk, folder);
    return result;
}

// Clears an immutable flag that a test set, whatever way the test ends.
struct ImmutableFlag
{
    QString path;
    ~ImmutableFlag() { QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path}); }
};

} // namespace

class tst_CleanupWalk : public QObject
{
    Q_OBJECT

private slots:
    void removesMatchedFilesAndFoldersWithTheirContents()
    {
        const Sandbox box;
        box.file(".Trashes/501/a.txt", 10);
        box.file(".Trashes/501/b.txt", 20);
        box.file("Docs/.DS_Store", 30);
        box.file("Docs/notes.txt", 40);
        const qint64 space = box.space({".Trashes/501/a.txt", ".Trashes/501/b.txt", ".Trashes/501",
                                        ".Trashes", "Docs/.DS_Store"});
        const WalkResult result = clean(box.target());
        QCOMPARE(result.counts.filesRemoved, 3);
        QCOMPARE(result.counts.foldersRemoved, 2);
        QCOMPARE(result.counts.spaceFreed, space);
        QCOMPARE(result.sizes.value(box.path(".Trashes/501/b.txt")), 20);
        QCOMPARE(box.entries(), QStringList({"Docs"}));
        QCOMPARE(box.entries("Docs"), QStringList({"notes.txt"}));
        // Sub-folders before files, each folder emptied before it goes.
        const QString t = box.target();
        QCOMPARE(result.removed,
                 QStringList({t + "/.Trashes/501/a.txt", t + "/.Trashes/501/b.txt",
                              t + "/.Trashes/501", t + "/.Trashes", t + "/Docs/.DS_Store"}));
    }

    void matchesWholeNamesInAnyCase()
    {
        const Sandbox box;
        for (const char *name : {"THUMBS.DB", ".DS_STORE", "thumbs.db.old", "my.ds_store"})
            box.file(name, 1);
        box.file("thumbs.db/inner/x.txt", 5);
        box.file("thumbs.db/y.txt", 7);
        const qint64 space = box.space({"THUMBS.DB", ".DS_STORE", "thumbs.db/inner/x.txt",
                                        "thumbs.db/y.txt", "thumbs.db/inner", "thumbs.db"});
        const WalkResult result = clean(box.target());
        QCOMPARE(box.entries(), QStringList({"my.ds_store", "thumbs.db.old"}));
        QCOMPARE(result.counts.filesRemoved, 4);
        QCOMPARE(result.counts.foldersRemoved, 2);
        QCOMPARE(result.counts.spaceFreed, space);
    }

    void ruleStarEmptiesTheTargetButKeepsIt()
    {
        const Sandbox box;
        box.file("a/b/c.txt", 3);
        box.file("d.txt", 4);
        const WalkResult result = clean(box.target(), {"*"});
        QVERIFY(QFileInfo(box.target()).isDir());
        QCOMPARE(box.entries(), QStringList());
        QCOMPARE(result.counts.filesRemoved, 2);
        QCOMPARE(result.counts.foldersRemoved, 2);
    }

    void emptyRuleRemovesNothing()
    {
        const Sandbox box;
        box.file("a.txt");
        box.folder("b");
        const WalkResult result = clean(box.target(), {""});
        QCOMPARE(box.entries(), QStringList({"a.txt", "b"}));
        QCOMPARE(result.counts.filesRemoved + result.counts.foldersRemoved, 0);
    }

    void fileThatCannotGoStaysUncountedWithItsFolder()
    {
        // tmpfs has no immutable flag; /var/tmp is usually a disk file system.
        const Sandbox box(QStringLiteral("/var/tmp"));
        box.file(".Trashes/stuck.txt", 5);
        box.file(".Trashes/other.txt", 6);
        const ImmutableFlag flag{box.path(".Trashes/stuck.txt")};
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), flag.path}) != 0)
            QSKIP("the file system here has no immutable flag (or we are not root)");
        const qint64 space = box.space({".Trashes/other.txt"});
        const WalkResult result = clean(box.target());
        QCOMPARE(box.entries(".Trashes"), QStringList({"stuck.txt"}));
        QCOMPARE(result.counts.filesRemoved, 1);
        QCOMPARE(result.counts.foldersRemoved, 0);
        QCOMPARE(result.counts.spaceFreed, space);
    }

    void linksAreRemovedNeverFollowed()
    {
        const Sandbox box;
        QFile(box.outside() + "/.DS_Store").open(QIODevice::WriteOnly);
        box.file("inside/.DS_Store", 8);
        QVERIFY(QFile::link(box.outside(), box.path("._out")));
        QVERIFY(QFile::link(box.outside(), box.path("keep-out")));
        QVERIFY(QFile::link(box.path("inside"), box.path("._in")));
        QVERIFY(QFile::link(box.path("gone"), box.path("._dangling")));
        box.folder("._removed");
        QVERIFY(QFile::link(box.path("inside"), box.path("._removed/link-in-matched")));
        const qint64 space = box.space({"inside/.DS_Store", "._out", "._in", "._dangling",
                                        "._removed/link-in-matched", "._removed"});
        const WalkResult result = clean(box.target());
        QCOMPARE(box.entries(), QStringList({"inside", "keep-out"}));
        QCOMPARE(box.entries("inside"), QStringList());
        QVERIFY(QFile::exists(box.outside() + "/.DS_Store"));
        // ._out, ._in and the link inside ._removed are folders, and ._removed itself.
        QCOMPARE(result.counts.foldersRemoved, 4);
        // The dangling link and inside/.DS_Store; a link's size is its own, not its target's.
        QCOMPARE(result.counts.filesRemoved, 2);
        QCOMPARE(result.sizes.value(box.path("._dangling")), box.path("gone").toUtf8().size());
        QCOMPARE(result.counts.spaceFreed, space);
    }

    void nameThatIsNotUtf8IsRemovedByItsOwnBytes()
    {
        const Sandbox box;
        QVERIFY(runShell(box.target(), "touch \"$(printf '._\\377\\376')\" "
                                       "\"$(printf '\\377thumbs.db')\""));
        const WalkResult result = clean(box.target());
        QCOMPARE(result.counts.filesRemoved, 1);
        QVERIFY(runShell(box.target(), "test ! -e \"$(printf '._\\377\\376')\""));
        // Qt cannot name this one: the shell removes it.
        QVERIFY(runShell(box.target(), "rm \"$(printf '\\377thumbs.db')\""));
        QVERIFY(result.removed.value(0).startsWith(box.target() + "/._"));
    }

    // Far deeper than the walk keeps folders open, and than any path can name.
    void veryDeepTreeIsCleanedCompletely()
    {
        const Sandbox box;
        QVERIFY(runShell(box.target(), "perl -e 'for (1..30000) { mkdir \"d\" or die; "
                                       "chdir \"d\" or die } open(F, \">.DS_Store\") or die; "
                                       "open(F, \">keep\") or die'"));
        const std::atomic_bool stop{false};
        const RuleMatcher defaults(defaultRules);
        CleanupWalk walkDefaults(defaults, stop);
        CleanupResults counts = cleanFolder(walkDefaults, box.target());
        QCOMPARE(counts.filesRemoved, 1);
        QCOMPARE(counts.foldersRemoved, 0);

        const RuleMatcher chain({"d"});
        CleanupWalk walkChain(chain, stop);
        counts = cleanFolder(walkChain, box.target());
        QCOMPARE(counts.filesRemoved, 1);
        QCOMPARE(counts.foldersRemoved, 30000);
        QCOMPARE(box.entries(), QStringList());
    }

    void dryRunCountsWithoutRemoving()
    {
        const Sandbox box;
        box.file(".Trashes/501/a.txt", 10);
        box.file("Docs/.DS_Store", 30);
        const WalkResult dry = clean(box.target(), defaultRules, true);
        QCOMPARE(box.entries(), QStringList({".Trashes", "Docs"}));
        QCOMPARE(box.entries("Docs"), QStringList({".DS_Store"}));
        const WalkResult real = clean(box.target());
        QCOMPARE(dry.counts.filesRemoved, real.counts.filesRemoved);
        QCOMPARE(dry.counts.foldersRemoved, real.counts.foldersRemoved);
        QCOMPARE(dry.counts.spaceFreed, real.counts.spaceFreed);
        QCOMPARE(dry.removed, real.removed);
    }

    // A matched folder that keeps something the cleanup cannot remove (here another mount)
    // stays, with the folders around it: a dry run neither counts nor lists them.
    void dryRunLeavesWhatCannotGo()
    {
        const Sandbox box;
        box.file(".Trashes/501/a.txt", 10);
        box.folder(".Trashes/501/mounted");
        box.file("._x", 3);
        const ExtraMount mount = ExtraMount::tmpfs(box.path(".Trashes/501/mounted"));
        if (!mount.isMounted())
            QSKIP("mounting needs root");
        const WalkResult dry = clean(box.target(), defaultRules, true);
        const WalkResult real = clean(box.target());
        QCOMPARE(real.counts.foldersRemoved, 0);
        QCOMPARE(dry.counts.filesRemoved, real.counts.filesRemoved);
        QCOMPARE(dry.counts.foldersRemoved, real.counts.foldersRemoved);
        QCOMPARE(dry.counts.spaceFreed, real.counts.spaceFreed);
        QCOMPARE(dry.removed, real.removed);
        QCOMPARE(dry.counts.failures.first(), real.counts.failures.first());
    }

    // On a real volume the space freed is what the volume has more free afterwards, and a dry
    // run says the same beforehand: a sparse file gives back its written blocks only, a file
    // whose other name stays gives back nothing, a folder its own blocks besides its contents'.
    // Each file keeps its own size for the details.
    void spaceFreedIsWhatTheVolumeGetsBack()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("SPACE"));
        const QString root = volume.mountPrivately();
        QVERIFY(!root.isEmpty());
        QVERIFY(runShell(root,
                         "truncate -s 1T ._sparse && printf data | dd of=._sparse bs=1 "
                         "seek=1G conv=notrunc status=none && head -c 100000 /dev/zero > kept "
                         "&& ln kept ._hard && mkdir .Trashes && cd .Trashes && for i in "
                         "$(seq 600); do : > a-name-long-enough-to-take-room-in-its-folder-$i; "
                         "done"));
        const auto freeSpace = [&root] {
            const FileTree::Folder folder = FileTree::Folder::open(QFile::encodeName(root));
            folder.flushVolume();
            return folder.bytesAvailable().value_or(-1);
        };
        const qint64 folderSpace = allocatedSpace({root + "/.Trashes"});
        QVERIFY(folderSpace > 16 * 1024);
        const qint64 freeBefore = freeSpace();

        const WalkResult dry = clean(root, defaultRules, true);
        const WalkResult real = clean(root);
        const qint64 freed = freeSpace() - freeBefore;
        QCOMPARE(real.counts.filesRemoved, 602);
        QCOMPARE(real.counts.spaceFreed, freed);
        QCOMPARE(dry.counts.spaceFreed, freed);
        QVERIFY2(freed >= folderSpace && freed < folderSpace + 64 * 1024,
                 qPrintable(QString::number(freed)));
        QCOMPARE(real.sizes.value(root + "/._sparse"), qint64(1) << 40);
        QCOMPARE(real.sizes.value(root + "/._hard"), 100000);
        QVERIFY(QFileInfo::exists(root + "/kept"));
    }

    void stopRequestEndsTheWalk()
    {
        const Sandbox box;
        for (const char *name : {"a/.DS_Store", "b/.DS_Store", "c/.DS_Store", "._x"})
            box.file(name, 1);
        const RuleMatcher matcher(defaultRules);
        std::atomic_bool stop{false};
        CleanupWalk walk(matcher, stop);
        walk.setRemovalListener([&stop](const QByteArray &, RemovedKind, qint64) { stop = true; });
        const CleanupResults counts = cleanFolder(walk, box.target());
        QCOMPARE(counts.filesRemoved, 1);
        QVERIFY(!box.exists("a/.DS_Store"));
        QVERIFY(box.exists("b/.DS_Store"));
        QVERIFY(box.exists("._x"));
    }

    // Between listing a folder and entering its sub-folder, the sub-folder becomes a link
    // to somewhere else: the walk must not go there.
    void folderSwappedForALinkIsNotEntered()
    {
        const Sandbox box;
        QFile(box.outside() + "/.DS_Store").open(QIODevice::WriteOnly);
        box.file("a/.DS_Store");
        box.file("b/.DS_Store");
        box.file("thumbs.db/inner.txt");
        const RuleMatcher matcher(defaultRules);
        const std::atomic_bool stop{false};
        CleanupWalk walk(matcher, stop);
        bool swapped = false;
        walk.setRemovalListener([&](const QByteArray &, RemovedKind, qint64) {
            if (swapped)
                return;
            swapped = true;
            for (const char *name : {"b", "thumbs.db"}) {
                QVERIFY(QDir().rename(box.path(name), box.outside() + '/' + name));
                QVERIFY(QFile::link(box.outside(), box.path(name)));
            }
        });
        const CleanupResults counts = cleanFolder(walk, box.target());
        QVERIFY(swapped);
        QCOMPARE(counts.filesRemoved, 1);
        QCOMPARE(counts.foldersRemoved, 0);
        QVERIFY(QFile::exists(box.outside() + "/.DS_Store"));
        QVERIFY(QFile::exists(box.outside() + "/b/.DS_Store"));
        QVERIFY(QFile::exists(box.outside() + "/thumbs.db/inner.txt"));
        QVERIFY(QFileInfo(box.path("thumbs.db")).isSymLink());
    }

    // A folder moved out of the target while the walk is below it: at most 64 more entries go,
    // then the branch is told and the walk goes on above it. The move happens at a chosen
    // point, through the walk's own removal listener, rather than in a real race: right after
    // the first removal, deep below, so that the walk comes back to the moved folder or to
    // one below it with 300 entries still to remove.
    void folderMovedOutOfTheTargetLosesAtMost64Entries_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::newRow("the folder being cleaned") << "a/b/c";
        QTest::newRow("a folder above it") << "a/b";
    }

    void folderMovedOutOfTheTargetLosesAtMost64Entries()
    {
        QFETCH(QString, moved);
        const Sandbox box;
        for (const char *name : {"a/b/c/d/.DS_Store", "a/b/._x", "a/.DS_Store", "z/.DS_Store"})
            box.file(name, 1);
        QVERIFY(runShell(box.path("a/b/c"), "for i in $(seq 100 399); do : > ._$i; done"));
        const qsizetype filesMoved = filesBelow(box.path(moved));
        const QString movedTo = box.outside() + "/moved";
        const RuleMatcher matcher(defaultRules);
        const std::atomic_bool stop{false};
        CleanupWalk walk(matcher, stop);
        QStringList removed;
        walk.setRemovalListener([&](const QByteArray &path, RemovedKind, qint64) {
            if (removed.isEmpty())
                QVERIFY(QDir().rename(box.path(moved), movedTo));
            removed << QFile::decodeName(path);
        });
        const CleanupResults counts = cleanFolder(walk, box.target());
        const QString movedPath = box.path(moved);
        const qsizetype lostAfterTheMove = removed.mid(1).filter(movedPath + '/').size();
        QVERIFY2(lostAfterTheMove <= 64, qPrintable(QString::number(lostAfterTheMove)));
        QCOMPARE(filesBelow(movedTo), filesMoved - 1 - lostAfterTheMove);
        QCOMPARE(filesBelow(box.target()), 0); // the rest of the target is cleaned
        QCOMPARE(counts.failures.size(), 1);
        QCOMPARE(counts.failures[0].path, QFile::encodeName(movedPath));
        QVERIFY(counts.failures[0].reading);
        QVERIFY(counts.failures[0].reason.contains("moved during the cleanup"));
    }

    // Faults of odd file systems, on a FUSE file system of the tests' own (fuse-fixture): a
    // dry run of one of its folders.
    void oddFileSystemsAreWalkedOnce_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<int>("filesCounted");
        QTest::addColumn<QString>("failedPath"); // below the mount; empty for none
        // loop/loop reports the inode number of loop/, and so on down: left and told.
        QTest::newRow("folder loop") << "loop" << defaultRules << 0 << "loop/loop";
        QTest::newRow("matched folder loop") << "loop" << QStringList{"loop"} << 0 << "loop/loop";
        // Removed by someone else between its opening and its listing.
        QTest::newRow("folder gone when read") << "gone" << defaultRules << 0 << QString();
        QTest::newRow("name listed twice") << "twice" << defaultRules << 1 << QString();
    }

    void oddFileSystemsAreWalkedOnce()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, rules);
        QFETCH(int, filesCounted);
        QFETCH(QString, failedPath);
        const FuseMount medium;
        if (!medium.isMounted())
            QSKIP("a FUSE file system needs /dev/fuse and root");
        const WalkResult result = clean(medium.path(folder), rules, true);
        QCOMPARE(result.counts.filesRemoved, filesCounted);
        QCOMPARE(result.counts.foldersRemoved, 0);
        QCOMPARE(result.removed.size(), filesCounted);
        if (failedPath.isEmpty()) {
            QVERIFY2(result.counts.failures.isEmpty(),
                     qPrintable(result.counts.failures.value(0).reason));
        } else {
            QCOMPARE(result.counts.failures.size(), 1);
            QCOMPARE(result.counts.failures[0].path, QFile::encodeName(medium.path(failedPath)));
            QVERIFY(result.counts.failures[0].reason.contains("file system loop"));
        }
    }

    // The same far below the folders the walk holds open, moved at a level that the walk has
    // closed: before the place checks come round again, the climb back through ".." finds
    // itself outside the target and gives the branch up, told, instead of removing names
    // in the folder it climbed to.
    void climbingOutOfAMovedBranchStops()
    {
        const Sandbox box;
        QVERIFY(runShell(box.target(), "perl -e 'for (1..80) { open(F, \">.DS_Store\") or die; "
                                       "mkdir \"d\" or die; chdir \"d\" or die } "
                                       "open(F, \">.DS_Store\") or die'"));
        QFile(box.outside() + "/.DS_Store").open(QIODevice::WriteOnly);
        const QString level20 = box.target() + QString("/d").repeated(20);
        const RuleMatcher matcher(defaultRules);
        const std::atomic_bool stop{false};
        CleanupWalk walk(matcher, stop);
        bool moved = false;
        walk.setRemovalListener([&](const QByteArray &, RemovedKind, qint64) {
            if (!moved)
                QVERIFY(QDir().rename(level20 + "/d", box.outside() + "/d"));
            moved = true;
        });
        const CleanupResults counts = cleanFolder(walk, box.target());
        QVERIFY(moved);
        // The deepest file before the move; the 59 others of the moved levels 21 to 79,
        // fewer than the 64 between two place checks; the target's own one after the branch.
        QCOMPARE(counts.filesRemoved, 61);
        QVERIFY(!box.exists(".DS_Store"));
        QVERIFY(QFile::exists(level20 + "/.DS_Store"));
        QVERIFY(QFile::exists(box.outside() + "/.DS_Store"));
        QCOMPARE(counts.failures.size(), 1);
        QVERIFY(counts.failures[0].reason.contains("moved during the cleanup"));
        QVERIFY(QFile::decodeName(counts.failures[0].path).startsWith(box.target() + "/d"));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupWalk)
#include "tst_cleanupwalk.moc"
