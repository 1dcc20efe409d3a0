#include "BriskloVersion.h"
#include "tests/common/CommandRun.h"
#include "tests/common/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

// Two real copies of the program within one log-on: the second ends at once with 0, unless it
// is only asked for its version.
class tst_SingleInstance : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    QString lockFile() const
    {
        return env->home() + "/runtime/Tarnwick_BriskloSetup_app_mutex.lock";
    }

    // The process id written into the lock, 0 when there is none.
    qint64 lockOwner() const
    {
        QFile lock(lockFile());
        if (!lock.open(QIODevice::ReadOnly))
            return 0;
        return lock.readLine().trimmed().toLongLong();
    }

    static void start(QProcess &program)
    {
        program.setProgram(QStringLiteral(BRISKLO_PATH));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start();
        QVERIFY(program.waitForStarted());
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
    }

    void secondCopyEndsWithZero()
    {
        QProcess first;
        start(first);
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), first.processId(), 10000);

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAll(), QByteArray());
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished();
    }

    void lockOfAKilledCopyDoesNotBlock()
    {
        QProcess killed;
        start(killed);
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), killed.processId(), 10000);
        killed.kill();
        QVERIFY(killed.waitForFinished());
        QVERIFY(QFile::exists(lockFile()));

        QProcess next;
        start(next);
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), next.processId(), 10000);
        QCOMPARE(next.state(), QProcess::Running);
        next.kill();
        next.waitForFinished();
    }

    // Without a display the X11 platform aborts: the answer must come before any GUI exists,
    // and before the single-instance check ends the second copy silently.
    void versionIsAnsweredWithoutADesktopWhileACopyRuns()
    {
        QProcess first;
        start(first);
        QTRY_COMPARE_WITH_TIMEOUT(lockOwner(), first.processId(), 10000);

        QProcessEnvironment noDesktop = QProcessEnvironment::systemEnvironment();
        noDesktop.remove("DISPLAY");
        noDesktop.remove("WAYLAND_DISPLAY");
        noDesktop.insert("QT_QPA_PLATFORM", "xcb");
        const CommandRun run = runCommand(BRISKLO_PATH, {"--version"}, noDesktop);
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QString("brisklo %1\n").arg(BriskloVersion));
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        first.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_singleinstance.moc"
