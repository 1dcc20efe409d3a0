/*
 * Runs the real main window against a live notification area and plays the user by emitting the
 * icon's signal and triggering its actions directly. The environment made in initTestCase()
 * outlives the tests, while each test builds a window, and so an icon, of its own.
 */
#include "BriskloVersion.h"
#include "shell/wndBrisklo.h"
#include "tests/common/TestEnvironment.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

// The main window with a real notification area: an X server with trayer (see
// with-tray-host.sh). Here closing hides the window and the icon brings it back.
class tst_Tray : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Searches the window's object tree, so the icon must stay a descendant of the window.
    static QSystemTrayIcon *tray(wndBrisklo &window)
    {
        return window.findChild<QSystemTrayIcon *>();
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    }

    void startsHiddenWithTheIconShown()
    {
        wndBrisklo window;
        QVERIFY(!window.isVisible());
        QVERIFY(tray(window)->isVisible());
        QCOMPARE(tray(window)->toolTip(), QString("Brisklo %1").arg(BriskloVersion));
    }

    void closeHidesAndTheIconBringsTheWindowBack()
    {
        wndBrisklo window;
        window.show();
        // close() returns false when the window refuses the close event, which here means it hid
        // itself instead.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isMinimized());

        // A single click must leave the window hidden; only the double click brings it back.
        Q_EMIT tray(window)->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!window.isVisible());
        Q_EMIT tray(window)->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());

        window.findChild<QAction *>("actionClose_to_tray")->trigger();
        QVERIFY(!window.isVisible());
        tray(window)->contextMenu()->defaultAction()->trigger();
        QVERIFY(window.isVisible());
    }

    void shutdownFromTheTrayMenuRemovesTheIcon()
    {
        wndBrisklo window;
        // The zero timer fires once exec() is running, because a quit requested before that would
        // have no effect.
        QTimer::singleShot(0, &window, [&window] {
            const QList<QAction *> entries = tray(window)->contextMenu()->actions();
            // Picks the entry by position: it has to stay last in the menu.
            entries.last()->trigger();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!tray(window)->isVisible());
    }
};

QTEST_MAIN(tst_Tray)
#include "tst_tray.moc"
