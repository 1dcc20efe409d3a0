#include "platform/ShutdownRequest.h"

#include <QtTest>

#include <windows.h>

// The installer finds the running copy's window by its class and posts WM_CLOSE to it, as
// packaging/windows/installer.nsi does.
class tst_ShutdownRequest : public QObject
{
    Q_OBJECT

    static HWND findRequestWindow() { return FindWindowW(L"Tarnwick_Brisklo_shutdown", nullptr); }

private slots:
    void installerFindsTheWindowAndAsksAgainAndAgain()
    {
        QVERIFY(!findRequestWindow());
        {
            ShutdownRequest request;
            QSignalSpy received(&request, &ShutdownRequest::received);
            const HWND window = findRequestWindow();
            QVERIFY(window);
            QVERIFY(!IsWindowVisible(window));

            QVERIFY(PostMessageW(window, WM_CLOSE, 0, 0));
            QTRY_COMPARE(received.count(), 1);
            // The window stays for a second request, as a program busy with a modal dialog
            // may get one.
            QCOMPARE(findRequestWindow(), window);
            SendMessageW(window, WM_CLOSE, 0, 0);
            QCOMPARE(received.count(), 1); // not from inside the message
            QTRY_COMPARE(received.count(), 2);
        }
        QVERIFY(!findRequestWindow());
    }

    void otherMessagesAreNoRequest()
    {
        ShutdownRequest request;
        QSignalSpy received(&request, &ShutdownRequest::received);
        const HWND window = findRequestWindow();
        SendMessageW(window, WM_SETTINGCHANGE, 0, 0);
        SendMessageW(window, WM_USER, 0, 0);
        QTest::qWait(100);
        QCOMPARE(received.count(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_ShutdownRequest)
#include "tst_shutdownrequest_windows.moc"
