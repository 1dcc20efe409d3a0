#include "tests/common/TestEnvironment.h"

#include <QProcess>
#include <QtTest>

// Copies of a small program that claims a name, as the program claims its own at start.
class tst_PlatformSingleInstance : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Unique to this run: the claim is seen by every process of the log-on.
    const QString name = QStringLiteral("Brisklo_test_%1").arg(QCoreApplication::applicationPid());

    // Starts a probe that claims `claimed`; true once it says it holds the name.
    static bool startHolding(QProcess &probe, const QString &claimed,
                             const QStringList &options = {})
    {
        probe.start(QStringLiteral(PROBE_PATH), QStringList{claimed} + options);
        QDeadlineTimer deadline(20000);
        while (!probe.canReadLine() && probe.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            probe.waitForReadyRead(100);
        return probe.canReadLine() && probe.readLine().trimmed() == "held";
    }

    static int runToEnd(const QString &claimed, const QStringList &options = {})
    {
        QProcess probe;
        probe.start(QStringLiteral(PROBE_PATH), QStringList{claimed} + options);
        probe.closeWriteChannel();
        if (!probe.waitForFinished(20000))
            return -1;
        return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }

    void secondClaimOfTheSameNameIsRefused()
    {
        QProcess first;
        QVERIFY(startHolding(first, name));
        QCOMPARE(runToEnd(name), 1);
        QCOMPARE(runToEnd(name + "_other"), 0);
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    // A second start finds the first copy and asks it to show its window, then ends.
    void secondCopyAsksTheFirstToShow()
    {
        QProcess first;
        QVERIFY(startHolding(first, name, {"--show"}));
        QCOMPARE(runToEnd(name, {"--show"}), 1);
        QVERIFY(first.waitForFinished(20000));
        QCOMPARE(first.readAll().trimmed(), QByteArray("shown"));
        QCOMPARE(first.exitCode(), 0);

        // With no copy left to ask, the next start is the first again.
        QProcess next;
        QVERIFY(startHolding(next, name, {"--show"}));
        next.kill();
        next.waitForFinished();
    }

    void claimEndsWithItsProcess_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("normal exit") << false;
        QTest::newRow("killed") << true;
    }

    void claimEndsWithItsProcess()
    {
        QFETCH(bool, killed);
        QProcess first;
        QVERIFY(startHolding(first, name));
        if (killed)
            first.kill();
        else
            first.closeWriteChannel();
        QVERIFY(first.waitForFinished(20000));

        QProcess next;
        QVERIFY(startHolding(next, name));
        next.closeWriteChannel();
        QVERIFY(next.waitForFinished(20000));
        QCOMPARE(next.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_PlatformSingleInstance)
#include "tst_platformsingleinstance.moc"
