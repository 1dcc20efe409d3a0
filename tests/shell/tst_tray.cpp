#include "config/AppSettings.h"
#include "shell/wndBrisklo.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QtTest>

// The main window with a real notification area: an X server with trayer (see
// with-tray-host.sh). Here closing hides the window and the icon brings it back.
class tst_Tray : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    static QSystemTrayIcon *tray(wndBrisklo &window)
    {
        return window.findChild<QSystemTrayIcon *>();
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        AppSettings().setFirstRun(false);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
    }

    void startsHiddenWithTheIconShown()
    {
        wndBrisklo window;
        QVERIFY(!window.isVisible());
        QVERIFY(tray(window)->isVisible());
        QCOMPARE(tray(window)->toolTip(), QString("Brisklo 1.0"));
    }

    void closeHidesAndTheIconBringsTheWindowBack()
    {
        wndBrisklo window;
        window.show();
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isMinimized());

        Q_EMIT tray(window)->activated(QSystemTrayIcon::Trigger);
        QVERIFY(!window.isVisible());
        Q_EMIT tray(window)->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isVisible());

        window.findChild<QAction *>("actionClose_to_tray")->trigger();
        QVERIFY(!window.isVisible());
        tray(window)->contextMenu()->defaultAction()->trigger();
        QVERIFY(window.isVisible());
    }

    // A silent cleanup shows no report: what it could not remove is told in a tray message
    // that names the drive.
    void silentCleanupTellsItsFailuresInATrayMessage()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting the test volume needs root");
        FakeUsbSticks sticks;
        qputenv("BRISKLO_SYSFS_ROOT", sticks.sysfsRoot().toLocal8Bit());
        wndBrisklo window;
        LoopVolume *stick = sticks.newVolume("STUCK");
        const QString staging = sticks.mountPoint("staging");
        QVERIFY(stick && stick->mount(staging));
        QVERIFY(QFile(staging + "/.DS_Store").open(QIODevice::WriteOnly));
        // Immutable: not even root may remove it.
        QCOMPARE(QProcess::execute("chattr", {"+i", staging + "/.DS_Store"}), 0);
        QVERIFY(stick->unmount(staging));
        sticks.sysfs().add(
            FakeStick(stick->deviceNumber(),
                      SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07")));
        const QString mountPoint = sticks.mountPoint("stuck");
        QVERIFY(stick->mount(mountPoint));

        const auto messageText = [] {
            QStringList texts;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (widget->inherits("QBalloonTip") && widget->isVisible()) {
                    for (const QLabel *label : widget->findChildren<QLabel *>())
                        texts.append(label->text());
                }
            }
            return texts.join('\n');
        };
        QTRY_VERIFY_WITH_TIMEOUT(!messageText().isEmpty(), 10000);
        QVERIFY(messageText().contains(mountPoint + '/'));
        QVERIFY(messageText().contains("Not removed: 1 (Operation not permitted)"));
        qunsetenv("BRISKLO_SYSFS_ROOT");
    }

    void shutdownFromTheTrayMenuRemovesTheIcon()
    {
        wndBrisklo window;
        QTimer::singleShot(0, &window, [&window] {
            const QList<QAction *> entries = tray(window)->contextMenu()->actions();
            entries.last()->trigger();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!tray(window)->isVisible());
    }
};

QTEST_MAIN(tst_Tray)
#include "tst_tray.moc"
