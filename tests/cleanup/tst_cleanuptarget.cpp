/*
 * Checks what building a CleanupTarget from a path and a text settles: whether it is a drive, how
 * its path is written and which volume facts it holds. In these cases a drive takes both a mount
 * point as path and a text other than "Folder". Otherwise the label stays empty and the free space
 * zero.
 */
#include "cleanup/engine/CleanupTarget.h"
#include "platform/Volume.h"
#include "tests/common/LoopVolume.h"

#include <QtTest>

class tst_CleanupTarget : public QObject
{
    Q_OBJECT

private slots:
    void plainFolderIsNeverADrive()
    {
        QTemporaryDir dir;
        // The text is that of a drive, but the path is no mount point, and the path decides.
        const CleanupTarget target(dir.path(), QStringLiteral("Generic 8.07 Flash Disk"));
        QCOMPARE(target.targetPath, dir.path() + '/');
        QVERIFY(!target.isDrive);
        QCOMPARE(target.volumeLabel, QString());
        QCOMPARE(target.freeSpaceBefore, 0);
        QCOMPARE(target.freeSpaceAfter, 0);
    }

    // A slash is added only where the path lacks one, so the root stays "/" and does not become
    // "//".
    void finalSlashIsNotDoubled()
    {
        QCOMPARE(CleanupTarget("/", "Folder").targetPath, "/");
        QCOMPARE(CleanupTarget("/tmp/", "Folder").targetPath, "/tmp/");
    }

    void mountPointIsADriveUnlessChosenAsFolder()
    {
        const CleanupTarget folder(QStringLiteral("/"), QStringLiteral("Folder"));
        QVERIFY(!folder.isDrive);
        QCOMPARE(folder.freeSpaceBefore, 0);

        // Same path as above; only the text differs, and that alone makes it a drive.
        const CleanupTarget drive(QStringLiteral("/"), QStringLiteral("Generic Disk"));
        QVERIFY(drive.isDrive);
        QVERIFY(drive.freeSpaceBefore > 0);
        // "Folder" is compared exactly: any other text makes a drive.
        QVERIFY(CleanupTarget(QStringLiteral("/"), QStringLiteral("folder")).isDrive);
    }

    void driveTargetReadsItsVolume()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting a test volume needs root");
        LoopVolume volume(QStringLiteral("HOLIDAY"));
        const QString mountPoint = volume.mountPrivately();
        // With an empty path the target path expected below would be "/", the root.
        QVERIFY(!mountPoint.isEmpty());

        const CleanupTarget drive(mountPoint, QStringLiteral("Generic 8.07 Flash Disk"));
        QVERIFY(drive.isDrive);
        QCOMPARE(drive.targetPath, mountPoint + '/');
        QCOMPARE(drive.volumeLabel, "HOLIDAY");
        QCOMPARE(drive.freeSpaceBefore, *Volume::bytesAvailable(mountPoint));
        QVERIFY(drive.freeSpaceBefore > 0);
        // Building the target measures the space before a cleanup only.
        QCOMPARE(drive.freeSpaceAfter, 0);

        const CleanupTarget folder(mountPoint + '/', QStringLiteral("Folder"));
        QVERIFY(!folder.isDrive);
        QCOMPARE(folder.volumeLabel, QString());
        QCOMPARE(folder.freeSpaceBefore, 0);
    }
};

QTEST_GUILESS_MAIN(tst_CleanupTarget)
#include "tst_cleanuptarget.moc"
