#include "cleanup/ui/wndResults.h"
#include "config/AppSettings.h"
#include "drives/wndRefreshDrive.h"
#include "shell/wndBrisklo.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"
#include "tests/common/UDisksStandIn.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// "Clean up and eject" while the system takes its time to answer, as udisks2 does while polkit
// asks for a password: a stand-in for udisks2 on the test's own system bus holds its answer.
class tst_DriveEject : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QTemporaryDir folder;
    std::unique_ptr<PrivateBus> systemBus;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        AppSettings().setFirstRun(false);
        if (!LoopVolume::canMount())
            QSKIP("mounting the test volumes needs root");
        systemBus = std::make_unique<PrivateBus>(folder.filePath("system-bus"));
        QVERIFY(!systemBus->address().isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus->address().toUtf8());
    }

    // The window stays usable while the eject waits: the tray's "Eject" menu shows the drive
    // disabled, and "Clean up and eject" picked again neither cleans nor ejects it a second
    // time. The outcome is told when the answer comes.
    void windowStaysUsableWhileEjecting()
    {
        FakeUsbSticks sticks;
        QVERIFY(sticks.add(
            "STICK", SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07"), "stick"));
        qputenv("BRISKLO_SYSFS_ROOT", sticks.sysfsRoot().toLocal8Bit());
        const QString stick = sticks.mountPoint("stick");
        writeFile(stick + "/.DS_Store", 4);
        wndBrisklo window;
        // Gone before the window, whose eject then gets its answer.
        UDisksStandIn standIn({QFile::encodeName(stick)}, true, true);
        QVERIFY(standIn.registerOn(systemBus->connection()));
        standIn.hold();
        whenModalOpens<wndResults>([](wndResults *report) { report->reject(); });
        auto *menu = window.findChild<QMenu *>("ejectMenu");
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 1);
        menu->actions().first()->trigger();
        QVERIFY(!QFile::exists(stick + "/.DS_Store"));
        QTRY_VERIFY(standIn.isHolding());

        emit menu->aboutToShow();
        QVERIFY(!menu->actions().first()->isEnabled());
        writeFile(stick + "/.DS_Store", 4);
        bool picked = false;
        whenModalOpens<wndRefreshDrive>([&picked](wndRefreshDrive *picker) {
            picked = true;
            picker->findChild<QPushButton *>("ejectButton")->click();
        });
        window.findChild<QAction *>("actionClenup_USB_Drive")->trigger();
        QVERIFY(picked);
        QVERIFY2(QFile::exists(stick + "/.DS_Store"), "not cleaned while being ejected");
        QCOMPARE(standIn.calls, QStringList{"GetManagedObjects"});

        QString told;
        whenModalOpens<QMessageBox>([&told](QMessageBox *box) {
            told = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        standIn.letGo();
        QTRY_COMPARE(told, "You can now remove " + stick + "/ [Generic 8.07 Flash Disk].");
        QCOMPARE(standIn.calls,
                 QStringList({"GetManagedObjects", "sdb1 Unmount", "Stick PowerOff"}));
        emit menu->aboutToShow();
        QVERIFY(menu->actions().first()->isEnabled());
    }
};

QTEST_MAIN(tst_DriveEject)
#include "tst_driveeject.moc"
