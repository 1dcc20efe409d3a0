#include "platform/RemovableDrives.h"
#include "platform/Volume.h"

#include <QDir>
#include <QtTest>

// Volume facts of a removable drive letter that the test run mapped to a folder ($TEST_DRIVE,
// labelled $TEST_DRIVE_LABEL), of the system drive, and of a letter that is not there.
class tst_Volume : public QObject
{
    Q_OBJECT

    const QString drive = qEnvironmentVariable("TEST_DRIVE");
    QString missingDrive;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(drive + '/').isDir(), "the test run maps $TEST_DRIVE");
        QVERIFY(QDir(drive + '/').mkpath("sub/deeper"));
        for (char letter = 'Y'; letter > 'C' && missingDrive.isEmpty(); --letter)
            if (!QFileInfo(QString(letter) + ":/").exists())
                missingDrive = QString(letter) + ':';
        QVERIFY(!missingDrive.isEmpty());
    }

    // "%1" stands for the mapped drive, "%2" for the missing one.
    void isMountPoint_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isRoot");
        QTest::newRow("drive, slash") << "%1/" << true;
        QTest::newRow("drive, backslash") << "%1\\" << true;
        QTest::newRow("drive name alone") << "%1" << true;
        QTest::newRow("folder below") << "%1/sub" << false;
        QTest::newRow("folder below, final slash") << "%1/sub/deeper/" << false;
        QTest::newRow("system drive") << "C:/" << true;
        QTest::newRow("system folder") << "C:/windows" << false;
        QTest::newRow("missing drive") << "%2/" << false;
        QTest::newRow("missing folder") << "%1/none" << false;
    }

    void isMountPoint()
    {
        QFETCH(QString, path);
        QFETCH(bool, isRoot);
        path.replace("%1", drive).replace("%2", missingDrive);
        QCOMPARE(Volume::isMountPoint(path), isRoot);
    }

    void labelComesFromTheVolume()
    {
        QCOMPARE(Volume::label(drive + '/'), qEnvironmentVariable("TEST_DRIVE_LABEL"));
        QCOMPARE(Volume::label(drive + '\\'), qEnvironmentVariable("TEST_DRIVE_LABEL"));
        QCOMPARE(Volume::label(missingDrive + '/'), QString());
    }

    void freeSpaceOfTheVolumeThatHoldsThePath()
    {
        const std::optional<qint64> atRoot = Volume::bytesAvailable(drive + '/');
        const std::optional<qint64> below = Volume::bytesAvailable(drive + "/sub/deeper");
        QVERIFY(atRoot && below);
        QVERIFY(*atRoot > 0);
        // The same volume; other programs may write to it in between.
        QVERIFY2(qAbs(*atRoot - *below) < 64 * 1024 * 1024,
                 qPrintable(QStringLiteral("%1 %2").arg(*atRoot).arg(*below)));
        QVERIFY(!Volume::bytesAvailable(missingDrive + '/'));
    }

    void drivesAreListedWithTheirType()
    {
        const QList<RemovableDrives::DriveVolume> volumes = RemovableDrives::connectedVolumes();
        QStringList roots;
        for (const RemovableDrives::DriveVolume &volume : volumes)
            roots << QString::fromUtf8(volume.rootPath);
        QVERIFY2(roots.contains("C:\\") && roots.contains(drive + '\\'),
                 qPrintable(roots.join(' ')));
        QVERIFY(!roots.contains(missingDrive + '\\'));
        QStringList sorted = roots;
        sorted.sort();
        QCOMPARE(roots, sorted);
        for (const RemovableDrives::DriveVolume &volume : volumes) {
            if (volume.rootPath == "C:\\") {
                QVERIFY(!volume.removable);
                QVERIFY(volume.label.isEmpty());
            } else if (volume.rootPath == (drive + '\\').toUtf8()) {
                QVERIFY(volume.removable);
                QCOMPARE(volume.label, qEnvironmentVariable("TEST_DRIVE_LABEL"));
                // Wine answers the storage property without naming the device and with a bus
                // that is neither USB nor a card slot, and has no pass-through: the drive names
                // no device there and is on no drive's connection, and it answers that at once.
                QVERIFY(volume.inquiry.isEmpty());
                QCOMPARE(volume.connection, RemovableDrives::Connection::Other);
                QVERIFY(volume.answered);
            }
        }
    }
};

QTEST_GUILESS_MAIN(tst_Volume)
#include "tst_volume_windows.moc"
