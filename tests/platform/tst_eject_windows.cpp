#include "platform/Eject.h"
#include "platform/windows/DriveEjection.h"

#include <QtTest>

#include <map>
#include <set>

using Release = EjectCalls::Release;

Q_DECLARE_METATYPE(Release)

namespace {

// The system's answers from a table: each root's disk (its number is the root's first letter
// minus 'A'; none for a root missing from the table), each root's release, each disk's device
// instance, which devices are removable and their parents. Records what was asked.
class TableEjectCalls : public EjectCalls
{
public:
    std::map<QByteArray, DWORD> diskNumbers;
    std::map<QByteArray, Release> releases;
    std::map<DWORD, DEVINST> disks;
    std::set<DEVINST> removable;
    std::map<DEVINST, DEVINST> parents;
    EjectAnswer answer;
    QStringList calls;

    std::optional<Disk> diskOf(const QByteArray &rootPath) override
    {
        const auto found = diskNumbers.find(rootPath);
        if (found == diskNumbers.end())
            return std::nullopt;
        return Disk{FILE_DEVICE_DISK, found->second};
    }
    Release lockAndDismount(const QByteArray &rootPath) override
    {
        calls.append("dismount " + rootPath);
        const auto found = releases.find(rootPath);
        return found == releases.end() ? Release::Dismounted : found->second;
    }
    std::optional<DEVINST> deviceOf(Disk disk) override
    {
        const auto found = disks.find(disk.number);
        if (found == disks.end())
            return std::nullopt;
        return found->second;
    }
    bool isRemovable(DEVINST device) override { return removable.count(device); }
    std::optional<DEVINST> parentOf(DEVINST device) override
    {
        const auto found = parents.find(device);
        if (found == parents.end())
            return std::nullopt;
        return found->second;
    }
    EjectAnswer requestEject(DEVINST device) override
    {
        calls.append(QStringLiteral("eject %1").arg(device));
        return answer;
    }
};

// A USB stick as Windows shows it: the volume E: on disk 1, whose disk device (10) sits on the
// stick's USB mass-storage device (20), the removable one, which sits on a hub (30).
TableEjectCalls usbStick()
{
    TableEjectCalls calls;
    calls.diskNumbers = {{"E:\\", 1}};
    calls.disks = {{1, 10}};
    calls.removable = {20};
    calls.parents = {{10, 20}, {20, 30}};
    return calls;
}

} // namespace

// The eject's decisions on the answers of the volume calls and the configuration manager, given
// from a table: Wine has no USB and its configuration manager ejects nothing. What Wine does
// answer, for a drive letter mapped to a folder, is checked too.
class tst_EjectWindows : public QObject
{
    Q_OBJECT

private slots:
    void oneDrive_data()
    {
        QTest::addColumn<Release>("release");
        QTest::addColumn<bool>("hasDeviceNumber");
        QTest::addColumn<bool>("hasDiskDevice");
        QTest::addColumn<bool>("diskIsRemovable");
        QTest::addColumn<int>("veto");
        QTest::addColumn<QString>("vetoName");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("reason"); // empty: ejected
        QTest::addColumn<QStringList>("calls");

        const QStringList ejected = {"dismount E:\\", "eject 20"};
        const QStringList dismounted = {"dismount E:\\"};
        QTest::newRow("ejected through the removable parent")
            << Release::Dismounted << true << true << false << 0 << "" << 0 << "" << ejected;
        QTest::newRow("removable disk ejected itself")
            << Release::Dismounted << true << true << true << 0 << "" << 0 << ""
            << QStringList{"dismount E:\\", "eject 10"};
        QTest::newRow("volume not opened: the eject decides")
            << Release::NotOpened << true << true << false << 0 << "" << 0 << "" << ejected;
        QTest::newRow("lock refused") << Release::LockRefused << true << true << false << 0 << ""
                                      << 0 << "files on it are open in a program" << dismounted;
        QTest::newRow("dismount failed")
            << Release::DismountFailed << true << true << false << 0 << "" << 0
            << "the system could not dismount it" << dismounted;
        QTest::newRow("no device number")
            << Release::Dismounted << false << true << false << 0 << "" << 0
            << "the system gives no device number for it" << QStringList();
        QTest::newRow("no disk device")
            << Release::Dismounted << true << false << false << 0 << "" << 0
            << "the system lists no disk device for it" << dismounted;
        QTest::newRow("vetoed by a program")
            << Release::Dismounted << true << true << false << int(PNP_VetoWindowsApp)
            << "explorer.exe" << int(CR_REMOVE_VETOED) << "a program is using it (explorer.exe)"
            << ejected;
        QTest::newRow("vetoed by open files")
            << Release::Dismounted << true << true << false << int(PNP_VetoOutstandingOpen)
            << "USBSTOR\\Disk&Ven_Generic\\1" << int(CR_REMOVE_VETOED)
            << "files on it are open (USBSTOR\\Disk&Ven_Generic\\1)" << ejected;
        QTest::newRow("vetoed, nothing named")
            << Release::Dismounted << true << true << false << int(PNP_VetoInsufficientRights) << ""
            << int(CR_REMOVE_VETOED) << "you lack the rights to eject it" << ejected;
        QTest::newRow("failed without a veto")
            << Release::Dismounted << true << true << false << 0 << "" << int(CR_FAILURE)
            << "the configuration manager refused it (error 19)" << ejected;
    }
    void oneDrive()
    {
        QFETCH(Release, release);
        QFETCH(bool, hasDeviceNumber);
        QFETCH(bool, hasDiskDevice);
        QFETCH(bool, diskIsRemovable);
        QFETCH(int, veto);
        QFETCH(QString, vetoName);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(QStringList, calls);
        TableEjectCalls system = usbStick();
        system.releases["E:\\"] = release;
        if (!hasDeviceNumber)
            system.diskNumbers.clear();
        if (!hasDiskDevice)
            system.disks.clear();
        if (diskIsRemovable)
            system.removable.insert(10);
        system.answer = {CONFIGRET(result), PNP_VETO_TYPE(veto), vetoName};

        const QList<Eject::Outcome> outcomes = ejectDrives(system, {"E:\\"});
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.first().reason, reason);
        QCOMPARE(outcomes.first().ejected, reason.isEmpty());
        QCOMPARE(system.calls, calls);
    }

    // A disk with no removable device above it (an internal disk) is never asked to eject.
    void noRemovableDevice()
    {
        TableEjectCalls system = usbStick();
        system.removable.clear();
        const QList<Eject::Outcome> outcomes = ejectDrives(system, {"E:\\"});
        QCOMPARE(outcomes.first().reason, "no device that holds it can be removed");
        QCOMPARE(system.calls, QStringList{"dismount E:\\"});
    }

    // Each disk is ejected once, after every volume of it is dismounted; its volumes share its
    // outcome, a busy one as well as a done one.
    void volumesOfOneDiskShareItsOutcome()
    {
        TableEjectCalls system = usbStick();
        system.diskNumbers = {{"E:\\", 1}, {"F:\\", 2}, {"G:\\", 1}};
        system.disks = {{1, 10}, {2, 11}};
        system.parents[11] = 21;
        system.removable.insert(21);
        system.releases["F:\\"] = Release::LockRefused;

        const QList<Eject::Outcome> outcomes =
            ejectDrives(system, {"E:\\", "F:\\", "G:\\", "H:\\"});
        QCOMPARE(system.calls,
                 QStringList({"dismount E:\\", "dismount G:\\", "eject 20", "dismount F:\\"}));
        QCOMPARE(outcomes.size(), 4);
        QVERIFY(outcomes[0].ejected && outcomes[2].ejected);
        QCOMPARE(outcomes[1].reason, "files on it are open in a program");
        QCOMPARE(outcomes[3].reason, "the system gives no device number for it");
    }

    // Every veto type has words of its own.
    void everyVetoIsNamed()
    {
        QSet<QString> words;
        for (int veto = PNP_VetoLegacyDevice; veto <= PNP_VetoAlreadyRemoved; ++veto) {
            const QString reason = vetoReason(PNP_VETO_TYPE(veto), {});
            QVERIFY2(!reason.contains("veto type"), qPrintable(reason));
            words.insert(reason);
        }
        QCOMPARE(words.size(), PNP_VetoAlreadyRemoved - PNP_VetoLegacyDevice + 1);
        QCOMPARE(vetoReason(PNP_VETO_TYPE(99), "X"), "the system vetoed it (veto type 99) (X)");
    }

    // Wine's own answers for a drive letter mapped to a folder: it gives the volume a device
    // number and grants the lock (even while a file is open there), but dismounts nothing. The
    // drive is not ejected, and its files stay.
    void wineDriveIsNotEjected()
    {
        const QString drive = qEnvironmentVariable("TEST_DRIVE");
        QVERIFY2(QFileInfo(drive + '/').isDir(), "the test run maps $TEST_DRIVE");
        QVERIFY(Eject::ejectVolumes({}).isEmpty());
        const QList<Eject::Outcome> outcomes = Eject::ejectVolumes({drive.toUtf8() + '\\'});
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes.first().reason, "the system could not dismount it");
        QVERIFY(!outcomes.first().ejected);
        QVERIFY(QFileInfo(drive + "/.windows-label").isFile());
    }
};

QTEST_GUILESS_MAIN(tst_EjectWindows)
#include "tst_eject_windows.moc"
