/*
 * Checks the desktop autostart entry from outside the process: a probe program is installed in a
 * chosen folder and run with "set", "isset" or "remove", and its exit code is compared with what
 * the entry file then holds. "isset" answers through that code, 0 for set and 1 for not set. The
 * tests share one TestEnvironment for the configuration folder, and init() deletes the entry
 * before each, so no test depends on what another left.
 */
#include "StartupProbes.h"
#include "tests/common/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

// The autostart entry seen from outside: the probe (a copy of a small program that calls the
// entry functions) runs from various folders, and the entry's Exec line is run the way a
// desktop does.
class tst_StartupEntry : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    StartupProbes probes;

    QString entryPath() const { return env->configHome() + "/autostart/Brisklo.desktop"; }

    // The Exec value as a desktop hands it to the shell: field codes ("%%") resolved; the
    // entry's quoting rules are those of double quotes in the POSIX shell.
    QString execLine() const
    {
        QFile file(entryPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Backslashes are halved first: four in the file become two here, which the shell reads as
        // one inside double quotes. Likewise "100%%" becomes "100%".
        for (const QByteArray &line : file.readAll().split('\n'))
            if (line.startsWith("Exec="))
                return QString::fromUtf8(line.mid(5)).replace("\\\\", "\\").replace("%%", "%");
        return {};
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { QFile::remove(entryPath()); }

    void setTwiceRemoveAndRemoveWhenAbsent()
    {
        const QString probe = probes.install("plain");
        QCOMPARE(StartupProbes::run(probe, "isset"), 1);
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);
        QFile first(entryPath());
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray once = first.readAll();
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        // A second QFile is needed: the first is read to its end and could still refer to the old
        // file if "set" replaced it.
        QFile second(entryPath());
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), once);
        QCOMPARE(QDir(env->configHome() + "/autostart").entryList(QDir::Files).size(), 1);

        QCOMPARE(StartupProbes::run(probe, "remove"), 0);
        QVERIFY(!QFile::exists(entryPath()));
        QCOMPARE(StartupProbes::run(probe, "remove"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 1);
    }

    void anotherCopyOrAHiddenEntryReadsAsNotSet()
    {
        const QString probe = probes.install("old place");
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        const QString moved = probes.install("new place");
        QCOMPARE(StartupProbes::run(moved, "isset"), 1);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);

        QFile file(entryPath());
        QVERIFY(file.open(QIODevice::Append));
        file.write("Hidden=true\n");
        // Closing writes the buffered line out before the probe, a separate process, reads the
        // file.
        file.close();
        QCOMPARE(StartupProbes::run(probe, "isset"), 1);
    }

    void execLineStartsProgramFromUnusualPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("blank") << "my programs";
        QTest::newRow("quotes and dollar") << "it's \"quoted\" $HOME `x`";
        QTest::newRow("percent and backslash") << "100% sure\\ok";
    }

    void execLineStartsProgramFromUnusualPath()
    {
        QFETCH(QString, folder);
        const QString probe = probes.install(folder);
        QVERIFY(!probe.isEmpty());
        QCOMPARE(StartupProbes::run(probe, "set"), 0);
        QCOMPARE(StartupProbes::run(probe, "isset"), 0);

        const QString marker = probes.filePath("started");
        // The probes object outlives the data rows, so a marker from the previous row would let
        // this one pass without a start.
        QFile::remove(marker);
        QProcess desktop;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PROBE_MARKER", marker);
        desktop.setProcessEnvironment(environment);
        desktop.start("/bin/sh", {"-c", execLine()});
        QVERIFY(desktop.waitForFinished());
        QCOMPARE(desktop.exitCode(), 0);
        // An empty Exec line makes the shell exit with 0 as well, so only the marker proves that
        // the probe ran.
        QVERIFY2(QFile::exists(marker), qPrintable(execLine()));
    }
};

QTEST_GUILESS_MAIN(tst_StartupEntry)
#include "tst_startupentry.moc"
