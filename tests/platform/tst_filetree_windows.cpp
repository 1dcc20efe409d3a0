#include "platform/FileTree.h"
#include "platform/windows/ReparsePoint.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <atomic>

#include <windows.h>

// Folders and entries on a real Windows file system (Wine's under the tests): names as UTF-16
// exactly, paths past MAX_PATH, read-only files, and the system's reasons for refusals.
class tst_FileTree : public QObject
{
    Q_OBJECT

    QTemporaryDir box;

    QString path(const QString &relative) const { return box.path() + '/' + relative; }

    static void write(const QString &file, const QByteArray &content)
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // The names and kinds a folder lists, sorted.
    static QStringList listed(const FileTree::Folder &folder)
    {
        const std::atomic_bool neverStopped{false};
        FileTree::FolderReader reader(neverStopped);
        reader.start(folder);
        QStringList names;
        FileTree::Entry entry;
        while (reader.next(entry)) {
            const char kind = entry.kind == FileTree::EntryKind::Folder ? '/' : ' ';
            names << FileTree::textFromPath(QByteArray(entry.name, int(entry.length))) + kind;
        }
        names.sort();
        return names;
    }

    static FileTree::Folder open(const QString &folder)
    {
        return FileTree::Folder::open(FileTree::pathFromText(folder));
    }

private slots:
    void listsNamesExactlyAndTellsFoldersFromFiles()
    {
        const QString outsideBmp = QString::fromUtf8("._\xf0\x9d\x84\x9e clef");
        QVERIFY(QDir(box.path()).mkpath("list/Sub Folder"));
        write(path("list/" + outsideBmp), "x");
        write(path("list/THUMBS.db"), "yz");
        const FileTree::Folder folder = open(path("list"));
        QVERIFY(folder.isOpen());
        QCOMPARE(listed(folder), QStringList({outsideBmp + ' ', "Sub Folder/", "THUMBS.db "}));
        const std::optional<FileTree::EntrySpace> space = folder.entrySpace("THUMBS.db");
        QVERIFY(space);
        QCOMPARE(space->size, 2);
        QVERIFY(folder.removeFile(FileTree::pathFromText(outsideBmp).constData()).ok());
        QVERIFY(!QFile::exists(path("list/" + outsideBmp)));
    }

    // A file with a second name frees nothing when one of them goes; its last name frees its
    // allocation, whole clusters of the volume.
    void spaceIsFreedWithTheLastName()
    {
        QVERIFY(QDir(box.path()).mkpath("links"));
        write(path("links/a"), QByteArray(5000, 'x'));
        QVERIFY(CreateHardLinkW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path("links/b")).utf16()),
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path("links/a")).utf16()),
            nullptr));
        const FileTree::Folder folder = open(path("links"));
        const std::optional<FileTree::EntrySpace> linked = folder.entrySpace("a");
        QVERIFY(linked);
        QCOMPARE(linked->size, 5000);
        QCOMPARE(linked->freed, 0);
        QVERIFY(folder.removeFile("b").ok());
        const std::optional<FileTree::EntrySpace> last = folder.entrySpace("a");
        QVERIFY(last);
        QCOMPARE(last->size, 5000);
        QVERIFY2(last->freed >= 5000, qPrintable(QString::number(last->freed)));
    }

    void pathsPastMaxPathWork()
    {
        QString deep = path("deep");
        while (deep.size() < 400)
            deep += "/a-folder-name-of-some-length";
        QVERIFY(QDir().mkpath(deep));
        write(deep + "/.DS_Store", "abc");
        const FileTree::Folder folder = open(deep);
        QVERIFY(folder.isOpen());
        QCOMPARE(listed(folder), QStringList({".DS_Store "}));
        QVERIFY(folder.removeFile(".DS_Store").ok());
        QVERIFY(!QFile::exists(deep + "/.DS_Store"));
    }

    // Wine cannot name a handle's path past MAX_PATH (GetFinalPathNameByHandleW fails with
    // ERROR_MORE_DATA), so the parent is tested on a short path.
    void parentIsTheFolderAbove()
    {
        QVERIFY(QDir(box.path()).mkpath("up/down"));
        const FileTree::Folder down = open(path("up/down"));
        const FileTree::Folder parent = down.parent();
        QVERIFY(parent.isOpen());
        QVERIFY(parent.identity() == open(path("up")).identity());
        QVERIFY(parent.child("down").identity() == down.identity());
        QVERIFY(!open("C:/").parent().isOpen());
    }

    // A read-only file refuses removal, as everywhere on Windows, and its attribute stays.
    void readOnlyFileStaysWithTheReason()
    {
        QVERIFY(QDir(box.path()).mkpath("ro"));
        write(path("ro/Thumbs.db"), "x");
        QVERIFY(SetFileAttributesW(reinterpret_cast<const wchar_t *>(
                                       QDir::toNativeSeparators(path("ro/Thumbs.db")).utf16()),
                                   FILE_ATTRIBUTE_READONLY));
        const FileTree::Folder folder = open(path("ro"));
        const FileTree::Status status = folder.removeFile("Thumbs.db");
        QVERIFY(!status.ok() && !status.isGone() && !status.isReadOnlyVolume());
        QVERIFY2(!status.text().startsWith("error "), qPrintable(status.text()));
        QVERIFY(QFile::exists(path("ro/Thumbs.db")));
        QVERIFY(!QFileInfo(path("ro/Thumbs.db")).isWritable());
    }

    void refusalsCarryTheSystemsReason()
    {
        QVERIFY(QDir(box.path()).mkpath("refuse/full"));
        write(path("refuse/full/inner.txt"), "x");
        write(path("refuse/file.txt"), "x");
        const FileTree::Folder folder = open(path("refuse"));

        const FileTree::Status notEmpty = folder.removeFolder("full");
        QVERIFY(!notEmpty.ok() && !notEmpty.isGone() && !notEmpty.isReadOnlyVolume());
        QVERIFY(!notEmpty.text().isEmpty());
        QVERIFY(QFile::exists(path("refuse/full/inner.txt")));
        QVERIFY(!folder.removeFile("full").ok()); // a folder is no file

        FileTree::Status status;
        QVERIFY(!folder.child("file.txt", &status).isOpen());
        QVERIFY(status.isGone()); // what was listed as a folder is a file now
        QVERIFY(!folder.child("missing", &status).isOpen());
        QVERIFY(status.isGone());
        QVERIFY(folder.removeFile("missing").isGone());
        QVERIFY(!folder.child("..\\refuse", &status).isOpen()); // names only, never paths
    }

    // Wine cannot mount a volume on a folder: the refusal child() gives one (decided from the
    // reparse data, see tst_reparsepoint) is what the walk takes for another mount, and only
    // that refusal; a mount point with damaged data is a failure of its own.
    void mountPointRefusalIsAnotherMount()
    {
        const FileTree::Status volume =
            FileTree::Status::fromSystemCode(ReparsePoint::otherFileSystemCode);
        QVERIFY(volume.isOtherMount() && !volume.isGone() && !volume.isReadOnlyVolume());
        const FileTree::Status damaged =
            FileTree::Status::fromSystemCode(ReparsePoint::invalidDataCode);
        QVERIFY(!damaged.isOtherMount() && !damaged.isGone());
        for (const long code : {ERROR_ACCESS_DENIED, 681L, ERROR_NOT_A_REPARSE_POINT})
            QVERIFY(!FileTree::Status::fromSystemCode(int(code)).isOtherMount());
        QVERIFY(FileTree::Status::fromSystemCode(ERROR_NOT_A_REPARSE_POINT).isGone());
    }

    void folderKnowsItsVolume()
    {
        const FileTree::Folder folder = open(box.path());
        const std::optional<qint64> available = folder.bytesAvailable();
        QVERIFY(available && *available > 0);
        folder.flushVolume(); // needs rights a user may lack: it must not fail loudly
    }

    void systemPathsInTheirOwnForm()
    {
        QCOMPARE(FileTree::pathFromText("C:/a/b"), QByteArray("C:\\a\\b"));
        QCOMPARE(FileTree::withFinalSeparator("C:\\a"), QByteArray("C:\\a\\"));
        QCOMPARE(FileTree::withFinalSeparator("C:\\"), QByteArray("C:\\"));
        QVERIFY(FileTree::systemRoot().endsWith(":\\"));
        // A lone surrogate is a legal Windows name; it travels as bytes and comes back.
        const QString lone = QString(QChar(0xD800)) + "x";
        QCOMPARE(FileTree::textFromPath(FileTree::pathFromText(lone)), lone);
    }
};

QTEST_GUILESS_MAIN(tst_FileTree)
#include "tst_filetree_windows.moc"
