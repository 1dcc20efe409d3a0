#include "FolderCleanup.h"
#include "cleanup/engine/CleanupRun.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <windows.h>

// The cleanup walk on a Windows file system, where it differs from the others (the cases of
// every system are in tst_cleanuprun).
class tst_CleanupRunWindows : public QObject
{
    Q_OBJECT

private slots:
    // Windows refuses to remove a read-only file: it stays with its matched folder, neither
    // is counted, and the refusal comes with the system's reason.
    void readOnlyFileStaysAsAFailure()
    {
        QTemporaryDir tree;
        const QString locked = tree.filePath(".Trashes/locked.txt");
        writeFile(locked, 100);
        writeFile(tree.filePath(".Trashes/free.txt"), 10);
        QVERIFY(SetFileAttributesW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(locked).utf16()),
            FILE_ATTRIBUTE_READONLY));
        const qint64 space = allocatedSpace({tree.filePath(".Trashes/free.txt")});
        QByteArrayList removed;
        const CleanupTarget target = cleanFolder(tree.path(), {".Trashes"}, removed);
        QCOMPARE(target.filesRemoved, 1);
        QCOMPARE(target.foldersRemoved, 0);
        QCOMPARE(target.spaceFreed, space);
        QVERIFY(QFile::exists(locked));
        QCOMPARE(target.failures.size(), 2); // the file, then its folder
        QCOMPARE(target.failures[0].path, FileTree::pathFromText(locked));
        QVERIFY(!target.failures[0].reason.isEmpty());
        QVERIFY(!target.failures[0].reason.startsWith("error "));
        QCOMPARE(target.failures[1].path, FileTree::pathFromText(tree.filePath(".Trashes")));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupRunWindows)
#include "tst_cleanuprun_windows.moc"
