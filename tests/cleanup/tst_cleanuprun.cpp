/*
 * Runs the cleanup engine on a temporary tree and compares its counts, the order of removals and
 * what is left on disk. Each test starts with a fresh tree and an empty removal list; clean() then
 * applies the rules to the whole tree and collects the removed paths, so the files must be written
 * before it is called. The last test drives CleanupRun directly on a path that was not created.
 */
#include "FolderCleanup.h"
#include "cleanup/engine/CleanupRun.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// The run as brisklo-clean and the worker drive it, alike on every system: targets opened
// once, what the rules select removed bottom-up and counted.
class tst_CleanupRun : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tree;
    QByteArrayList removed; // by the last clean(), in order

    QString path(const QString &relative) const { return tree->filePath(relative); }
    QByteArray native(const QString &relative) const
    {
        return FileTree::pathFromText(path(relative));
    }

    CleanupTarget clean(const QStringList &rules)
    {
        return cleanFolder(tree->path(), rules, removed);
    }

private slots:
    void init()
    {
        tree = std::make_unique<QTemporaryDir>();
        removed.clear();
    }

    // Sub-folders before the files of a level, a matched folder emptied and removed last.
    void matchedFoldersGoBottomUpAndAreCounted()
    {
        writeFile(path(".Trashes/501/a.txt"), 1000);
        writeFile(path(".Trashes/501/b.txt"), 24);
        writeFile(path("Docs/.DS_Store"), 512);
        // Space means the room taken on disk, not the 1000 + 24 + 512 bytes written, and has to be
        // measured before the run removes the entries.
        const qint64 space =
            allocatedSpace({path(".Trashes/501/a.txt"), path(".Trashes/501/b.txt"),
                            path(".Trashes/501"), path(".Trashes"), path("Docs/.DS_Store")});
        const CleanupTarget target = clean({".Trashes", ".DS_Store"});
        QCOMPARE(target.outcome, CleanupTarget::Outcome::Cleaned);
        QCOMPARE(target.filesRemoved, 3);
        QCOMPARE(target.foldersRemoved, 2);
        QCOMPARE(target.spaceFreed, space);
        QCOMPARE(removed, QByteArrayList({native(".Trashes/501/a.txt"),
                                          native(".Trashes/501/b.txt"), native(".Trashes/501"),
                                          native(".Trashes"), native("Docs/.DS_Store")}));
        QVERIFY(QFileInfo(path("Docs")).isDir());
        QVERIFY(!QFile::exists(path(".Trashes")));
    }

    // Names outside the BMP are matched and removed exactly, at depths past MAX_PATH too.
    void namesOutsideTheBmpAndLongPaths()
    {
        const QString clef = QString::fromUtf8("\xf0\x9d\x84\x9e");
        QString deep = "deep " + clef;
        // The temporary folder's own path differs in length between systems, so short names are
        // added until the whole path has at least 300 characters.
        while (path(deep).size() < 300)
            deep += "/a-folder-name-of-some-length";
        writeFile(path(deep + "/._" + clef), 5);
        writeFile(path(deep + "/Thumbs.db"), 7);
        writeFile(path(deep + '/' + clef + ".txt"), 1);
        writeFile(path("._" + clef + "/inside.txt"), 3);
        const qint64 space = allocatedSpace({path(deep + "/._" + clef), path(deep + "/Thumbs.db"),
                                             path("._" + clef + "/inside.txt"), path("._" + clef)});

        // Matching ignores case, so thumbs.DB selects Thumbs.db. The file inside.txt matches no
        // rule but goes with its folder, which makes 3 files and 1 folder. The .txt named after
        // the clef lies in an unmatched folder and stays.
        const CleanupTarget target = clean({"._*", "thumbs.DB"});
        QCOMPARE(target.failures, QList<CleanupProblem>());
        QCOMPARE(target.filesRemoved, 3);
        QCOMPARE(target.foldersRemoved, 1);
        QCOMPARE(target.spaceFreed, space);
        QVERIFY(removed.contains(native(deep + "/._" + clef)));
        QVERIFY(!QFile::exists(path(deep + "/Thumbs.db")));
        QVERIFY(!QFile::exists(path("._" + clef)));
        QVERIFY(QFile::exists(path(deep + '/' + clef + ".txt")));
    }

    void targetThatCannotBeOpenedSaysWhy()
    {
        QList<CleanupTarget> targets{CleanupTarget::folder(path("missing"))};
        const std::atomic_bool stop{false};
        // The run writes its results into the list it is given, so the outcome is read from there.
        // The stop flag is never set.
        CleanupRun({".DS_Store"}, stop).clean(targets);
        QCOMPARE(targets[0].outcome, CleanupTarget::Outcome::CouldNotOpen);
        // The system's own words, not a number.
        QVERIFY(!targets[0].failureReason.isEmpty());
        QVERIFY(!targets[0].failureReason.startsWith("error "));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupRun)
#include "tst_cleanuprun.moc"
