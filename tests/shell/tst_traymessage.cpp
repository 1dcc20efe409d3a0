#include "config/AppSettings.h"
#include "shell/wndBrisklo.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QLabel>
#include <QProcess>
#include <QtTest>

// The tray message of a silent cleanup, in a notification area of its own (with-tray-host.sh):
// the only icon there, so nothing of another window's icon is in its way.
class tst_TrayMessage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        AppSettings().setFirstRun(false);
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 15000);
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
        // A message needs the icon in place: the notification area embeds it a moment later.
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QSystemTrayIcon *>()->geometry().isValid(),
                                 15000);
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
        QTRY_VERIFY_WITH_TIMEOUT(!messageText().isEmpty(), 30000);
        QVERIFY(messageText().contains(mountPoint + '/'));
        QVERIFY(messageText().contains("Not removed: 1 (Operation not permitted)"));
        qunsetenv("BRISKLO_SYSFS_ROOT");
    }
};

QTEST_MAIN(tst_TrayMessage)
#include "tst_traymessage.moc"
