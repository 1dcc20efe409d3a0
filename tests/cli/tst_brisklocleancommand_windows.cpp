/*
 * Runs the brisklo-clean executable as a separate process and checks its exit status, both outputs
 * and what is left on disk. Qt Test calls initTestCase() once and init() before each test row, so
 * a run that removes files never spoils the tree of the next one. The tests hand their arguments
 * to brisklo(), which fills in the folder, runs the program and evens out the line ends. The
 * result is then compared as text or parsed as JSON, with paths expected in the form printed()
 * gives them.
 */
#include "CommandCases.h"
#include "tests/common/AllocatedSpace.h"
#include "tests/common/CommandRun.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <windows.h>

namespace {

using CommandCases::folderArgument;

// A path as brisklo-clean prints it on Windows: as Windows writes it.
QString printed(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The short (8.3) form of a path, where the file system keeps one.
QString shortPath(const QString &path)
{
    // The call returns 0 on failure, the length without the terminator on success, and the size it
    // would need when the buffer is too small. Only a length from 1 to MAX_PATH - 1 is therefore a
    // result, and it also cuts off the unused zeros of the buffer.
    std::wstring shortForm(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(path.toStdWString().c_str(), shortForm.data(), MAX_PATH);
    return length > 0 && length < MAX_PATH ? QString::fromWCharArray(shortForm.data(), int(length))
                                           : path;
}

} // namespace

// The real brisklo-clean.exe, run as a console program of its own: its options, reports and
// exit statuses on a Windows file system.
class tst_BriskloCleanCommandWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Replacing the pointer destroys the old QTemporaryDir, which deletes its folder with whatever
    // a test left in it.
    std::unique_ptr<QTemporaryDir> tree;

    // One level below the temporary folder, so that a test can make folders of its own beside it.
    QString folder() const { return tree->filePath(QStringLiteral("drive")); }
    QString path(const QString &relative) const { return folder() + '/' + relative; }

    // Console output comes with "\r\n" on Windows.
    CommandRun brisklo(QStringList arguments) const
    {
        // Replaces the placeholder inside an argument too, not just where it is the whole
        // argument: the row that adds a quote after it relies on this.
        arguments.replaceInStrings(folderArgument, QDir::toNativeSeparators(folder()));
        CommandRun run = runCommand(QStringLiteral(BRISKLO_CLEAN_PATH), arguments);
        run.out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        run.err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return run;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        env->clearSettings(); // the default rules
    }

    void init()
    {
        // Runs after the _data function of a test, which is why the rows hold folderArgument and
        // not the path of a tree that is yet to be made.
        tree = std::make_unique<QTemporaryDir>();
        CommandCases::writeTree(folder());
    }

    void optionsAndExitStatuses_data()
    {
        // Declares the columns that each row below must fill in the same order and types:
        // arguments, exit status, two texts for stdout and stderr, and a string list.
        CommandCases::addColumns();
        CommandCases::addRows();
        QTest::newRow("help as Windows asks")
            << QStringList{"/?", folderArgument} << 0 << "Usage: brisklo-clean [-n|--dry-run]"
            << "" << QStringList();

        // The system's folders, however they are written. Should a refusal fail, the dry run
        // with a rule that no name matches changes nothing.
        const QStringList harmless{"-n", "-r", "never-*-brisklo-test"};
        // The message must quote the path just as it was given, so a spelling such as
        // "C:\windows\.." is expected back unresolved.
        const auto refused = [&harmless](const char *name, const QString &path) {
            QTest::newRow(name) << harmless + QStringList{path} << 1 << ""
                                << "brisklo-clean: refusing to clean '" + path +
                                       "', a system folder (use --no-preserve-root to override)\n"
                                << QStringList();
        };
        const QString drive = qEnvironmentVariable("SystemDrive");
        // With SystemDrive "C:" and SystemRoot "C:\Windows", the rows below give "C:\",
        // "C:\windows\..", "C:\Windows", "C:\WINDOWS\", "C:Windows" and "\\?\C:\Windows\system32".
        const QString windows = qEnvironmentVariable("SystemRoot");
        refused("system drive's root", drive + "\\");
        refused("system drive's root, another spelling", drive + "\\windows\\..");
        refused("Windows folder", windows);
        refused("Windows folder, in capitals", windows.toUpper() + "\\");
        // mid(3) drops "C:\", and joining the drive again leaves out the backslash. Windows
        // resolves such a path against the current folder of that drive.
        refused("Windows folder, drive-relative", drive + windows.mid(drive.size() + 1));
        refused("inside the Windows folder, extended form", "\\\\?\\" + windows + "\\system32");
        // Where no short form can be had, shortPath() returns the long one, and the row still
        // expects a refusal.
        refused("Program Files, short name", shortPath(qEnvironmentVariable("ProgramFiles")));
        refused("Program Files (x86)", qEnvironmentVariable("ProgramFiles(x86)"));
        refused("inside ProgramData", qEnvironmentVariable("ProgramData") + "\\Microsoft");
        // The opposite case: this folder must be accepted, and the count is 0 because the rule
        // matches no name.
        QTest::newRow("the user's own folder")
            << harmless + QStringList{qEnvironmentVariable("USERPROFILE")} << 0
            << "Files that would be removed: 0\n"
            << "" << QStringList();
        // "FOLDER\" on a Windows command line reaches the program as FOLDER".
        QTest::newRow("path ending in a quote")
            << QStringList{folderArgument + '"'} << 1 << ""
            << " (the closing quote was taken as part of the path, as a backslash before a quote "
               "escapes it: write \""
            << QStringList();
        // A path inside the Windows folder is let through by the option, so here the dry run and
        // the unmatched rule are what keep it unchanged.
        QTest::newRow("overridden")
            << harmless + QStringList{"--no-preserve-root", windows + "\\system32\\drivers\\etc"}
            << 0 << "Files that would be removed: 0\n"
            << "" << QStringList();
    }

    void optionsAndExitStatuses()
    {
        // By now init() has made the tree of this row, so brisklo() can put its path in place of
        // the placeholder.
        QFETCH(QStringList, arguments);
        CommandCases::verify(brisklo(arguments), folder());
    }

    // Windows refuses to remove a read-only file: it stays, its matched folder with it, and
    // the refusal is told with the system's reason, on stderr and in the JSON report.
    void readOnlyFileStaysAndFails()
    {
        // The converted path is a temporary that lives until the end of the full expression, so
        // its pointer holds for the whole call.
        const QString locked = path(".Trashes/501/a.txt");
        QVERIFY(SetFileAttributesW(
            reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(locked).utf16()),
            FILE_ATTRIBUTE_READONLY));
        // Measured before the run, while the files exist. Only these two count as freed: a.txt
        // stays, and so 501 and .Trashes are not empty and stay too.
        const qint64 space = allocatedSpace({path(".Trashes/501/b.txt"), path("Docs/.DS_Store")});
        const CommandRun run = brisklo({"--json", "--list", folderArgument});
        QCOMPARE(run.exitCode, 1);
        const QString refusal = "brisklo-clean: cannot remove '" + printed(locked) + "': ";
        // More than two characters must follow the prefix, so a bare line end does not pass for a
        // reason.
        QVERIFY2(run.err.startsWith(refusal) && run.err.size() > refusal.size() + 2,
                 qPrintable(run.err));
        QVERIFY(QFile::exists(locked));
        QVERIFY(!QFile::exists(path(".Trashes/501/b.txt")));
        QVERIFY(!QFile::exists(path("Docs/.DS_Store")));

        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject target = document.array().at(0).toObject();
        // The default of -1 makes a missing or non-numeric value fail, even where 0 is expected.
        QCOMPARE(target.value("filesRemoved").toInteger(-1), 2);
        QCOMPARE(target.value("foldersRemoved").toInteger(-1), 0);
        QCOMPARE(target.value("spaceFreed").toInteger(-1), space);
        QCOMPARE(target.value("removed").toArray().size(), 2);
        const QJsonArray errors = target.value("errors").toArray(); // the file, 501, .Trashes
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors.at(0).toObject().value("path").toString(), printed(locked));
        QVERIFY(!errors.at(0).toObject().value("error").toString().isEmpty());
    }

    // The command line reaches the walk as Windows holds it, in UTF-16.
    void namesOutsideAsciiReachTheWalk_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("rule");
        // The rule is in capitals and the file name is not, so a match needs case to be ignored
        // beyond ASCII as well.
        QTest::newRow("Latin-1") << "Caf\u00e9"
                                 << "na\u00efve.tmp"
                                 << "NA\u00cfVE.*";
        // U+1F600 takes two UTF-16 units, a surrogate pair, which must stay together on the way in
        // and out.
        QTest::newRow("outside the BMP") << "\U0001F600 photos"
                                         << "\U0001F600.tmp"
                                         << "\U0001F600.*";
    }

    void namesOutsideAsciiReachTheWalk()
    {
        QFETCH(QString, folderName);
        QFETCH(QString, fileName);
        QFETCH(QString, rule);
        const QString named = tree->filePath(folderName);
        // The folder and file are made with the wide Windows calls, so their names reach the disk
        // in UTF-16.
        const std::wstring file = QDir::toNativeSeparators(named + '/' + fileName).toStdWString();
        QVERIFY(CreateDirectoryW(QDir::toNativeSeparators(named).toStdWString().c_str(), nullptr));
        const HANDLE handle =
            CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        QVERIFY(handle != INVALID_HANDLE_VALUE);
        // The file was opened without sharing, so the handle must be closed before the run or the
        // program could not remove it.
        CloseHandle(handle);
        const CommandRun run = brisklo({"--list", "-r", rule, printed(named)});
        QCOMPARE(run.exitCode, 0);
        // Takes the first two lines: the listed file, then the target path.
        QCOMPARE(run.out.section('\n', 0, 1),
                 printed(named + '/' + fileName) + "\nTarget path: " + printed(named));
        // The query fails once the file is gone.
        QCOMPARE(GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);

        // The first run removed the file but kept the target folder, which now gets a new match
        // for the JSON report.
        writeFile(named + "/._x", 1);
        const CommandRun json = brisklo({"--json", "--list", "-r", "._*", printed(named)});
        const QJsonObject target = QJsonDocument::fromJson(json.out.toUtf8()).array()[0].toObject();
        QCOMPARE(target.value("targetPath").toString(), printed(named));
        QCOMPARE(target.value("removed").toArray(), QJsonArray{printed(named + "/._x")});
    }

    // Not valid UTF-16, a name cannot be written as it is; its lone surrogate gets a form that
    // no Windows name holds. Wine cannot make such a name, so the path given is a missing one.
    void loneSurrogateIsPrintedInItsOwnForm()
    {
        // U+D800 is the first half of a surrogate pair; with nothing after it, it stands for no
        // character.
        const QString lone = printed(folder()) + QString::fromUtf16(u"\\lone\xD800");
        const QString shown = printed(folder()) + "\\lone<U+D800>";
        const CommandRun run = brisklo({"--json", lone});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith("brisklo-clean: cannot clean '" + shown + "': "),
                 qPrintable(run.err));
        // A target that cannot be cleaned still gets its object in the JSON report, with the name
        // in the same form as on stderr.
        const QJsonObject target = QJsonDocument::fromJson(run.out.toUtf8()).array()[0].toObject();
        QCOMPARE(target.value("targetPath").toString(), shown);
    }

    void jsonCountsTheCleanup()
    {
        // Five entries, measured while they exist: the three files and two folders that the counts
        // below expect. The folders' own allocation is part of the space freed.
        const qint64 space =
            allocatedSpace({path(".Trashes/501/a.txt"), path(".Trashes/501/b.txt"),
                            path(".Trashes/501"), path(".Trashes"), path("Docs/.DS_Store")});
        const CommandRun run = brisklo({"--json", folderArgument});
        QCOMPARE(run.exitCode, 0);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonObject target = document.array().at(0).toObject();
        QCOMPARE(target.value("targetPath").toString(), printed(folder()));
        QCOMPARE(target.value("filesRemoved").toInteger(-1), 3);
        QCOMPARE(target.value("foldersRemoved").toInteger(-1), 2);
        QCOMPARE(target.value("spaceFreed").toInteger(-1), space);
        QCOMPARE(target.value("errors").toArray(), QJsonArray());
        QVERIFY(!QFile::exists(path(".Trashes")));
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(tst_BriskloCleanCommandWindows)
#include "tst_brisklocleancommand_windows.moc"
