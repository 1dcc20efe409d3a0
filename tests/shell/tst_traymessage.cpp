#include "shell/wndBrisklo.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QLabel>
#include <QtTest>

// Records the text of every tray message the moment it appears. The test needs the message
// shown, not still on the screen when it looks: on a busy machine the notification area may
// still be settling and take it down again at once (Qt hides a message when the area's window
// changes), which no wait of any length would catch.
class TrayMessages : public QObject
{
public:
    TrayMessages() { qApp->installEventFilter(this); }
    ~TrayMessages() override { qApp->removeEventFilter(this); }

    QStringList shown;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->inherits("QBalloonTip")) {
            QStringList texts;
            for (const QLabel *label : object->findChildren<QLabel *>())
                texts.append(label->text());
            shown.append(texts.join('\n'));
        }
        return false;
    }
};

// The tray message of a silent cleanup, in a notification area of its own (with-tray-host.sh):
// the only icon there, so nothing of another window's icon is in its way.
class tst_TrayMessage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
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
        TrayMessages messages;
        wndBrisklo window;
        const QString mountPoint = sticks.mountPoint("stuck");
        QVERIFY(sticks.addStuck("stuck"));

        QTRY_VERIFY_WITH_TIMEOUT(!messages.shown.isEmpty(), 30000);
        const QString message = messages.shown.first();
        QVERIFY2(message.contains(mountPoint + '/'), qPrintable(message));
        // The device's own text is "Generic  8.07 Flash Disk": its padding is not shown.
        QVERIFY2(message.contains("[Generic 8.07 Flash Disk]"), qPrintable(message));
        QVERIFY2(message.contains("could not be removed or read (Operation not permitted)."),
                 qPrintable(message));
        qunsetenv("BRISKLO_SYSFS_ROOT");
    }
};

QTEST_MAIN(tst_TrayMessage)
#include "tst_traymessage.moc"
