#include "cleanup/engine/CleanupRun.h"
#include "tests/common/AllocatedSpace.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <windows.h>

namespace {

void makeFile(const QString &path, int size)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

// Every path the run removes, in its order.
class RemovedPaths : public CleanupObserver
{
public:
    void removed(const QByteArray &path, RemovedKind, qint64) override { paths.append(path); }
    QByteArrayList paths;
};

} // namespace

// The cleanup walk as brisklo-clean and the worker drive it, on a Windows file system.
class tst_CleanupRunWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tree;
    RemovedPaths removed;

    QString path(const QString &relative) const { return tree->filePath(relative); }
    QByteArray native(const QString &relative) const
    {
        return FileTree::pathFromText(path(relative));
    }

    CleanupTarget clean(const QStringList &rules)
    {
        QList<CleanupTarget> targets{CleanupTarget(tree->path(), QStringLiteral("Folder"))};
        const std::atomic_bool stop{false};
        CleanupRun run(rules, stop);
        run.setObserver(&removed);
        run.clean(targets);
        return targets[0];
    }

private slots:
    void init()
    {
        tree = std::make_unique<QTemporaryDir>();
        removed.paths.clear();
    }

    // Sub-folders before the files of a level, a matched folder emptied and removed last.
    void matchedFoldersGoBottomUpAndAreCounted()
    {
        makeFile(path(".Trashes/501/a.txt"), 1000);
        makeFile(path(".Trashes/501/b.txt"), 24);
        makeFile(path("Docs/.DS_Store"), 512);
        const qint64 space =
            allocatedSpace({path(".Trashes/501/a.txt"), path(".Trashes/501/b.txt"),
                            path(".Trashes/501"), path(".Trashes"), path("Docs/.DS_Store")});
        const CleanupTarget target = clean({".Trashes", ".DS_Store"});
        QCOMPARE(target.outcome, CleanupTarget::Outcome::Cleaned);
        QCOMPARE(target.filesRemoved, 3);
        QCOMPARE(target.foldersRemoved, 2);
        QCOMPARE(target.spaceFreed, space);
        QCOMPARE(
            removed.paths,
            QByteArrayList({native(".Trashes/501/a.txt"), native(".Trashes/501/b.txt"),
                            native(".Trashes/501"), native(".Trashes"), native("Docs/.DS_Store")}));
        QVERIFY(QFileInfo(path("Docs")).isDir());
        QVERIFY(!QFile::exists(path(".Trashes")));
    }

    // Names outside the BMP are matched and removed exactly, at depths past MAX_PATH too.
    void namesOutsideTheBmpAndLongPaths()
    {
        const QString clef = QString::fromUtf8("\xf0\x9d\x84\x9e");
        QString deep = "deep " + clef;
        while (path(deep).size() < 300)
            deep += "/a-folder-name-of-some-length";
        makeFile(path(deep + "/._" + clef), 5);
        makeFile(path(deep + "/Thumbs.db"), 7);
        makeFile(path(deep + '/' + clef + ".txt"), 1);
        makeFile(path("._" + clef + "/inside.txt"), 3);
        const qint64 space = allocatedSpace({path(deep + "/._" + clef), path(deep + "/Thumbs.db"),
                                             path("._" + clef + "/inside.txt"), path("._" + clef)});

        const CleanupTarget target = clean({"._*", "thumbs.DB"});
        QCOMPARE(target.failures, QList<CleanupProblem>());
        QCOMPARE(target.filesRemoved, 3);
        QCOMPARE(target.foldersRemoved, 1);
        QCOMPARE(target.spaceFreed, space);
        QVERIFY(removed.paths.contains(native(deep + "/._" + clef)));
        QVERIFY(!QFile::exists(path(deep + "/Thumbs.db")));
        QVERIFY(!QFile::exists(path("._" + clef)));
        QVERIFY(QFile::exists(path(deep + '/' + clef + ".txt")));
    }

    // Windows refuses to remove a read-only file: it stays with its matched folder, neither
    // is counted, and the refusal comes with the system's reason.
    void readOnlyFileStaysAsAFailure()
    {
        makeFile(path(".Trashes/locked.txt"), 100);
        makeFile(path(".Trashes/free.txt"), 10);
        QVERIFY(
            SetFileAttributesW(reinterpret_cast<const wchar_t *>(
                                   QDir::toNativeSeparators(path(".Trashes/locked.txt")).utf16()),
                               FILE_ATTRIBUTE_READONLY));
        const qint64 space = allocatedSpace({path(".Trashes/free.txt")});
        const CleanupTarget target = clean({".Trashes"});
        QCOMPARE(target.filesRemoved, 1);
        QCOMPARE(target.foldersRemoved, 0);
        QCOMPARE(target.spaceFreed, space);
        QVERIFY(QFile::exists(path(".Trashes/locked.txt")));
        QCOMPARE(target.failures.size(), 2); // the file, then its folder
        QCOMPARE(target.failures[0].path, native(".Trashes/locked.txt"));
        QVERIFY(!target.failures[0].reason.isEmpty());
        QVERIFY(!target.failures[0].reason.startsWith("error "));
        QCOMPARE(target.failures[1].path, native(".Trashes"));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupRunWindows)
#include "tst_cleanuprun_windows.moc"
