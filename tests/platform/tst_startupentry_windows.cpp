/*
 * Checks the per-user Run value from outside: a probe program is run with "set", "isset" or
 * "remove", its exit code is compared (for "isset", 0 is set and 1 is not), and the registry is
 * read or altered directly between runs. Two registry values matter, the command line under Run
 * and the binary approval under StartupApproved. Both outlast a test, so init() deletes them
 * before each one. The last test starts the stored command line itself and looks for the marker
 * file the probe leaves.
 */
#include "StartupProbes.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QtTest>

#include <string>
#include <windows.h>

// The Run value seen from outside: the probe (a copy of a small program that calls the entry
// functions) runs from various folders, and the stored command line is started the way
// Windows starts it at log-on.
class tst_StartupEntry : public QObject
{
    Q_OBJECT

    enum class Case { AsIs, Lower, Upper };

    StartupProbes probes;
    QSettings runKey{QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\"
                                    "CurrentVersion\\Run"),
                     QSettings::NativeFormat};

    // Gives an invalid QVariant when the value is absent, which lets the tests tell a removed
    // entry from an empty string.
    QVariant runValue()
    {
        runKey.sync();
        return runKey.value("Brisklo");
    }

    void setRunValue(const QVariant &value)
    {
        runKey.setValue("Brisklo", value);
        runKey.sync();
    }

    static const wchar_t *approvalKey()
    {
        return L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
    }

    // The value Task Manager and Settings write when the user turns an entry on or off there.
    static void setApproval(const QByteArray &approval)
    {
        // RegSetKeyValueW creates the key if it is missing and returns its error code directly. By
        // default a failing QCOMPARE returns from this helper only, so the calling test is marked
        // as failed but runs on.
        QCOMPARE(RegSetKeyValueW(HKEY_CURRENT_USER, approvalKey(), L"Brisklo", REG_BINARY,
                                 approval.constData(), DWORD(approval.size())),
                 ERROR_SUCCESS);
    }

    static bool approvalExists()
    {
        // With no buffers passed, the call only tells whether the value is there; RRF_RT_ANY keeps
        // its type from mattering.
        return RegGetValueW(HKEY_CURRENT_USER, approvalKey(), L"Brisklo", RRF_RT_ANY, nullptr,
                            nullptr, nullptr) == ERROR_SUCCESS;
    }

private slots:
    void init()
    {
        runKey.remove("Brisklo");
        runKey.sync();
        // The result is ignored because the value is usually absent already, which the call
        // reports as an error.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, approvalKey(), L"Brisklo");
    }

    // Turned off in a start-up list, the entry is not set, though its Run value stays; setting
    // it again turns it back on there.
    void startUpListDecides_data()
    {
        QTest::addColumn<QByteArray>("approval");
        // Holds the exit code expected from "isset", not a truth value: 0 means set, 1 means not
        // set.
        QTest::addColumn<int>("isSet");
        QTest::newRow("turned off") << QByteArray::fromHex("030000002a5ef0c1d3a4da01") << 1;
        QTest::newRow("turned off, older form") << QByteArray::fromHex("07000000") << 1;
        QTest::newRow("turned on") << QByteArray::fromHex("020000000000000000000000") << 0;
        QTest::newRow("turned on, older form") << QByteArray::fromHex("06000000") << 0;
        // Here the approval value exists but holds no bytes, and the entry still counts as set.
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void startUpListDecides()
    {
        QFETCH(QByteArray, approval);
        QFETCH(int, isSet);
        const QString probe = probes.install("approved");
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        // Must come after "set", which deletes the approval value, as the second half of this test
        // checks.
        setApproval(approval);
        QCOMPARE(StartupProbes::run(probe, "isset"), isSet);
        QVERIFY(runValue().isValid());

        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QVERIFY(!approvalExists());
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);
    }

    void setTwiceRemoveAndRemoveWhenAbsent()
    {
        const QString probe = probes.install("plain");
        QCOMPARE(StartupProbes::run(probe, "isset"), 1);
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);
        // The quotes keep a path with blanks together as one argument: C:/my dir/p.exe would be
        // stored as "C:\my dir\p.exe" /s.
        const QString expected = '"' + QDir::toNativeSeparators(probe) + "\" /s";
        QCOMPARE(runValue().toString(), expected);
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QCOMPARE(runValue().toString(), expected);

        QCOMPARE(StartupProbes::run(probe, "remove"), 0);
        QVERIFY(!runValue().isValid());
        QCOMPARE(StartupProbes::run(probe, "remove"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 1);
    }

    // "%1" stands for the probe's own path, written in the row's letter case.
    void whichValuesCountAsSet_data()
    {
        // A QVariant column lets the rows mix strings with the number of the last row.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("isSet");
        QTest::addColumn<Case>("letterCase");
        QTest::newRow("quoted, with the switch") << QVariant("\"%1\" /s") << 0 << Case::AsIs;
        QTest::newRow("quoted alone") << QVariant("\"%1\"") << 0 << Case::AsIs;
        QTest::newRow("unquoted alone") << QVariant("%1") << 0 << Case::AsIs;
        // Only the program's path decides; the arguments after it may differ from those that "set"
        // writes.
        QTest::newRow("unquoted, other arguments") << QVariant("%1 --later") << 0 << Case::AsIs;
        // Windows names files without regard to case.
        QTest::newRow("lower case") << QVariant("\"%1\" /s") << 0 << Case::Lower;
        QTest::newRow("upper case") << QVariant("%1") << 0 << Case::Upper;
        // The stored path begins with the probe's own path and then goes on, so comparing
        // beginnings alone would wrongly accept it.
        QTest::newRow("a longer name") << QVariant("\"%1.old\" /s") << 1 << Case::AsIs;
        QTest::newRow("unquoted, longer name") << QVariant("%1x") << 1 << Case::AsIs;
        QTest::newRow("another program")
            << QVariant("\"C:\\Brisklo\\brisklo.exe\" /s") << 1 << Case::AsIs;
        QTest::newRow("empty") << QVariant("") << 1 << Case::AsIs;
        QTest::newRow("not a string") << QVariant(7) << 1 << Case::AsIs;
    }

    void whichValuesCountAsSet()
    {
        QFETCH(QVariant, value);
        QFETCH(int, isSet);
        QFETCH(Case, letterCase);
        const QString probe = probes.install("plain");
        // The number must reach the registry as a number; toString() would turn 7 into the text
        // "7" and the row would test something else.
        if (value.typeId() == QMetaType::QString) {
            const QString path = QDir::toNativeSeparators(probe);
            // Rows without "%1", such as the empty one, come out of arg() unchanged, with a
            // warning from Qt.
            value = value.toString().arg(letterCase == Case::Lower   ? path.toLower()
                                         : letterCase == Case::Upper ? path.toUpper()
                                                                     : path);
        }
        // Written directly, without running "set", so the row tests only how "isset" reads a
        // value.
        setRunValue(value);
        QCOMPARE(StartupProbes::run(probe, "isset"), isSet);
    }

    void anotherCopyReadsAsNotSet()
    {
        const QString probe = probes.install("old place");
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        const QString moved = probes.install("new place");
        // The Run value still names the copy in "old place", and each copy compares it with its
        // own path.
        QCOMPARE(StartupProbes::run(moved, "isset"), 1);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);
    }

    void commandLineStartsProgramFromUnusualPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blank") << "my programs";
        // Characters that cmd.exe would interpret; no command shell takes part in this start, so
        // they must arrive as they are.
        QTest::newRow("shell characters") << "100% sure & it's ^ok";
        // The last character takes four bytes in UTF-8 and so two units in UTF-16, which checks
        // that the pair survives being stored and read back.
        QTest::newRow("outside Latin-1")
            << QString::fromUtf8("Ünïcødé \xe2\x98\x83 \xf0\x9d\x84\x9e");
    }

    void commandLineStartsProgramFromUnusualPath()
    {
        QFETCH(QString, folder);
        const QString probe = probes.install(folder);
        QVERIFY(!probe.isEmpty());
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);

        const QString marker = probes.filePath("started");
        QFile::remove(marker);
        // Started as Windows starts it: the stored text is the whole command line.
        std::wstring commandLine = runValue().toString().toStdWString();
        QProcess logOn;
        // QProcess does not start without a program, even though the command line it builds from
        // this is replaced below.
        logOn.setProgram(probe);
        logOn.setCreateProcessArgumentsModifier([&](QProcess::CreateProcessArguments *arguments) {
            // CreateProcessW may write into its command line, so it gets the string's own writable
            // buffer. The string must live, unchanged in size, until start() has used the pointer.
            arguments->arguments = commandLine.data();
        });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PROBE_MARKER", QDir::toNativeSeparators(marker));
        logOn.setProcessEnvironment(environment);
        logOn.start();
        QVERIFY(logOn.waitForFinished(30000));
        QCOMPARE(logOn.exitCode(), 0);
        // The marker shows that the stored text led to the probe; on failure the message prints
        // that text.
        QVERIFY2(QFile::exists(marker), qPrintable(runValue().toString()));
    }
};

// Makes a main() of its own, so this test and the desktop one, whose class has the same name,
// belong in separate programs.
QTEST_GUILESS_MAIN(tst_StartupEntry)
#include "tst_startupentry_windows.moc"
