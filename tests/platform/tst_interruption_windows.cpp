#include "platform/Interruption.h"
#include "platform/windows/ConsoleControl.h"

#include <QtTest>

// Wine gives its programs no console that sends Ctrl-C, so the events come straight to the
// handler that Interruption installs with SetConsoleCtrlHandler.
class tst_InterruptionWindows : public QObject
{
    Q_OBJECT

private slots:
    void firstCtrlCSetsTheStopFlagAndASecondEndsTheProgram()
    {
        std::atomic_bool stop{false};
        Interruption::stopOnInterruption(stop);
        for (DWORD closing : {CTRL_CLOSE_EVENT, CTRL_LOGOFF_EVENT, CTRL_SHUTDOWN_EVENT})
            QCOMPARE(handleConsoleControl(closing), FALSE);
        QVERIFY(!stop && !Interruption::interrupted());

        QCOMPARE(handleConsoleControl(CTRL_BREAK_EVENT), TRUE);
        QVERIFY(stop && Interruption::interrupted());
        QCOMPARE(handleConsoleControl(CTRL_C_EVENT), FALSE);
        QCOMPARE(DWORD(Interruption::interruptedExitStatus()), DWORD(STATUS_CONTROL_C_EXIT));
    }
};

QTEST_GUILESS_MAIN(tst_InterruptionWindows)
#include "tst_interruption_windows.moc"
