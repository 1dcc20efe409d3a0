#include "platform/DeviceMonitor.h"
#include "tests/common/LoopVolume.h"

#include <QtTest>

class tst_DeviceMonitor : public QObject
{
    Q_OBJECT

private slots:
    void mountAndUnmountWakeTheMonitor()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        QTemporaryDir mountRoot;
        LoopVolume volume("WAKE");
        QVERIFY(volume.isValid());
        const QString mountPoint = mountRoot.filePath("stick");
        QVERIFY(QDir().mkpath(mountPoint));

        DeviceMonitor monitor;
        QSignalSpy changes(&monitor, &DeviceMonitor::drivesMayHaveChanged);
        QTest::qWait(50);
        changes.clear();
        QVERIFY(volume.mount(mountPoint));
        QTRY_VERIFY(changes.count() > 0);

        QTest::qWait(50);
        changes.clear();
        QVERIFY(volume.unmount(mountPoint));
        QTRY_VERIFY(changes.count() > 0);
    }

    void quietMountTableWakesNothing()
    {
        DeviceMonitor monitor;
        QSignalSpy changes(&monitor, &DeviceMonitor::drivesMayHaveChanged);
        // A notifier that fires whenever the table can be read would spin thousands of times;
        // other programs' mounts may still wake it now and then.
        QTest::qWait(200);
        QVERIFY2(changes.count() < 5, qPrintable(QString::number(changes.count())));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceMonitor)
#include "tst_devicemonitor.moc"
