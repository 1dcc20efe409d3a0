#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/history/CleanupHistory.h"
#include "cleanup/ui/wndHistory.h"
#include "cleanup/ui/wndPreview.h"
#include "cleanup/ui/wndProgress.h"
#include "cleanup/ui/wndResults.h"
#include "config/AppSettings.h"
#include "drives/wndRefreshDrive.h"
#include "shell/wndBrisklo.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/FanotifyGate.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestFiles.h"

#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>

#include <unistd.h>

namespace {

// An INQUIRY answer longer than 36 bytes: the vendor-specific area holds a serial number,
// which no device description shows.
const QByteArray GenericStick =
    SysfsFixture::inquiryData("Generic ", "Flash Disk      ", "8.07", "1230915113172");

// A stick holding one file that the rules select and one they keep.
void fillStick(const QString &root)
{
    writeFile(root + "/.DS_Store", 4);
    writeFile(root + "/Docs/report.txt", 4);
}

bool cleaned(const QString &root)
{
    return !QFile::exists(root + "/.DS_Store") && QFile::exists(root + "/Docs/report.txt");
}

void answerQuestion(QMessageBox::StandardButton button)
{
    whenModalOpens<QMessageBox>([button](QMessageBox *box) { box->button(button)->click(); });
}

// A folder for the Custom Cleanup whose cleanup the test can hold while the worker opens
// "held/", before the file there goes. The gate is not set where fanotify is not allowed.
struct HeldFolder
{
    static QString withHeldFile(const QTemporaryDir &folder)
    {
        writeFile(folder.filePath("held/.DS_Store"), 4);
        return folder.filePath("held");
    }
    bool fileStays() const { return QFile::exists(folder.filePath("held/.DS_Store")); }

    QTemporaryDir folder;
    FanotifyGate gate{withHeldFile(folder)};
};

// Closes the report when it appears and keeps what it showed.
void captureReport(QList<CleanupTarget> &shown)
{
    whenModalOpens<wndResults>([&shown](wndResults *report) {
        shown = report->targets;
        report->reject();
    });
}

} // namespace

// The three cleanup commands and the automatic cleanup of newly mounted drives, on real
// loop-mounted volumes that drive discovery takes for USB sticks.
class tst_CleanupCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<FakeUsbSticks> sticks;

    // A stick with its files in place before discovery may see it: filled while mounted
    // elsewhere, then given its USB identity and mounted at mountPoint(name).
    // A USB disk (fixed media on USB) when usbDisk, else a memory stick.
    LoopVolume *plugIn(const QString &name, bool usbDisk = false)
    {
        LoopVolume *volume = sticks->newVolume(name.toUpper());
        const QString staging = sticks->mountPoint("staging-" + name);
        if (!volume || !volume->mount(staging))
            return nullptr;
        fillStick(staging);
        volume->unmount(staging);
        FakeStick stick(volume->deviceNumber(), GenericStick);
        stick.removable = !usbDisk;
        sticks->sysfs().add(stick);
        return volume->mount(sticks->mountPoint(name)) ? volume : nullptr;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        // No system bus here, so no eject can reach a disk service of the machine.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + QFile::encodeName(env->home()) + "/none");
        if (!LoopVolume::canMount())
            QSKIP("mounting the test volumes needs root");
    }

    void init()
    {
        env->clearSettings();
        QVERIFY(CleanupHistory().clear());
        AppSettings().setFirstRun(false);
        sticks = std::make_unique<FakeUsbSticks>();
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
    }

    void cleanup() { sticks.reset(); }

    void newlyMountedDrivesAreCleanedSilently()
    {
        LoopVolume *present = plugIn("present");
        QVERIFY(present);
        wndBrisklo window;
        QTest::qWait(300);
        QVERIFY2(!cleaned(sticks->mountPoint("present")), "drives present at start stay");

        QVERIFY(plugIn("arrived"));
        QTRY_VERIFY_WITH_TIMEOUT(cleaned(sticks->mountPoint("arrived")), 10000);
        QVERIFY(!cleaned(sticks->mountPoint("present")));
        QVERIFY(!QApplication::activeModalWidget());

        // Unmounted and mounted again, the drive counts as new.
        const QString again = sticks->mountPoint("present");
        QVERIFY(present->unmount(again));
        QTest::qWait(300);
        QVERIFY(present->mount(again));
        QTRY_VERIFY_WITH_TIMEOUT(cleaned(again), 10000);
        // Each silent cleanup is in the history, ran to its end.
        QTRY_COMPARE_WITH_TIMEOUT(CleanupHistory().read().size(), 2, 10000);
        const CleanupRecord last = CleanupHistory().read().last();
        QVERIFY(last.completed);
        QCOMPARE(last.trigger, CleanupRecord::Trigger::Silent);
        QCOMPARE(last.targets.first().targetPath, again + '/');
        QCOMPARE(last.targets.first().filesRemoved, 1);
    }

    void visibleAutoCleanupShowsTheReport()
    {
        AppSettings().setSilentAutoCleanup(false);
        wndBrisklo window;
        QList<CleanupTarget> shown;
        captureReport(shown);
        QVERIFY(plugIn("stick"));
        QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 1, 10000);
        QVERIFY(shown.first().isDrive);
        QCOMPARE(shown.first().volumeLabel, QString("STICK"));
        // The same description as every other command gives the drive.
        QCOMPARE(shown.first().deviceInfo, QString("Generic  8.07 Flash Disk"));
        QCOMPARE(shown.first().filesRemoved, 1);
        QVERIFY(cleaned(sticks->mountPoint("stick")));
        QCOMPARE(CleanupHistory().read().constLast().trigger, CleanupRecord::Trigger::Automatic);
    }

    void allDrivesAfterYes()
    {
        QVERIFY(plugIn("first"));
        QVERIFY(plugIn("second"));
        // Present at start, so only the command may clean them.
        wndBrisklo window;
        answerQuestion(QMessageBox::Yes);
        QList<CleanupTarget> shown;
        captureReport(shown);
        window.findChild<QAction *>("actionCleanup_All_USB_Drives")->trigger();

        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).targetPath, sticks->mountPoint("first") + '/');
        QCOMPARE(shown.at(1).targetPath, sticks->mountPoint("second") + '/');
        QCOMPARE(shown.at(0).deviceInfo, QString("Generic  8.07 Flash Disk"));
        QVERIFY(cleaned(sticks->mountPoint("first")));
        QVERIFY(cleaned(sticks->mountPoint("second")));
    }

    // A USB disk (a backup disk, say) is cleaned unpicked only when Options include USB disks,
    // by Cleanup All and on arrival alike.
    void usbDisksAreCleanedUnpickedOnlyWhenIncluded()
    {
        QVERIFY(plugIn("disk", true));
        QVERIFY(plugIn("stick"));
        wndBrisklo window;
        answerQuestion(QMessageBox::Yes);
        QList<CleanupTarget> shown;
        captureReport(shown);
        window.findChild<QAction *>("actionCleanup_All_USB_Drives")->trigger();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).targetPath, sticks->mountPoint("stick") + '/');
        QCOMPARE(shown.at(0).driveKind, QString("memory stick"));
        QVERIFY(!cleaned(sticks->mountPoint("disk")));

        // Arriving, the disk is passed over; the stick after it is cleaned.
        QVERIFY(plugIn("late disk", true));
        QVERIFY(plugIn("late stick"));
        QTRY_VERIFY_WITH_TIMEOUT(cleaned(sticks->mountPoint("late stick")), 10000);
        QVERIFY(!cleaned(sticks->mountPoint("late disk")));

        AppSettings().setIncludeUsbDisks(true);
        answerQuestion(QMessageBox::Yes);
        captureReport(shown);
        window.findChild<QAction *>("actionCleanup_All_USB_Drives")->trigger();
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown.at(0).targetPath, sticks->mountPoint("disk") + '/');
        QCOMPARE(shown.at(0).driveKind, QString("USB disk"));
        QVERIFY(cleaned(sticks->mountPoint("disk")));
        QVERIFY(plugIn("third disk", true));
        QTRY_VERIFY_WITH_TIMEOUT(cleaned(sticks->mountPoint("third disk")), 10000);
    }

    void allDrivesAnsweredNoTouchesNothing()
    {
        QVERIFY(plugIn("stick"));
        // Present at start, so only the command may clean them.
        wndBrisklo window;
        answerQuestion(QMessageBox::No);
        window.findChild<QAction *>("actionCleanup_All_USB_Drives")->trigger();
        QVERIFY(!cleaned(sticks->mountPoint("stick")));
    }

    void allDrivesWithoutDrivesWarns()
    {
        wndBrisklo window;
        answerQuestion(QMessageBox::Yes);
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&] {
            whenModalOpens<QMessageBox>([&](QMessageBox *box) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                box->accept();
            });
        });
        window.findChild<QAction *>("actionCleanup_All_USB_Drives")->trigger();
        QCOMPARE(title, QString("Warning"));
        QCOMPARE(text, QString("No USB Drives found to cleanup."));
        QCOMPARE(icon, QMessageBox::Warning);
    }

    // "Preview" in the picker removes nothing and shows what would go; "Clean up now" there
    // cleans exactly that, with the report, and the history then holds the one cleanup.
    void pickerPreviewThenCleanUpNow()
    {
        QVERIFY(plugIn("stick"));
        const QString stick = sticks->mountPoint("stick");
        wndBrisklo window;
        whenModalOpens<wndRefreshDrive>([](wndRefreshDrive *picker) {
            picker->findChild<QPushButton *>("previewButton")->click();
        });
        bool untouched = false;
        QString listed;
        QList<CleanupTarget> shown;
        whenModalOpens<wndPreview>([&](wndPreview *preview) {
            untouched = !cleaned(stick) && QFile::exists(stick + "/.DS_Store");
            const QAbstractItemModel *model = preview->findChild<QTreeView *>("entries")->model();
            listed = model->rowCount() == 1 ? model->index(0, 0).data().toString() : QString();
            captureReport(shown);
            preview->findChild<QPushButton *>("cleanButton")->click();
        });
        window.findChild<QAction *>("actionClenup_USB_Drive")->trigger();

        QVERIFY(untouched);
        QCOMPARE(listed, QString(".DS_Store"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().filesRemoved, 1);
        QVERIFY(cleaned(stick));
        const QList<CleanupRecord> history = CleanupHistory().read();
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().trigger, CleanupRecord::Trigger::User);
        QCOMPARE(history.first().targets.first().removedEntries->path(0), QByteArray(".DS_Store"));
    }

    // A stopped cleanup shows no report; the History opened next opens on it, even when a
    // drive cleaned on arrival came after it. Once seen, the History opens on the newest again.
    void historyOpensOnTheCleanupJustStopped()
    {
        HeldFolder held;
        if (!held.gate.isSet())
            QSKIP("holding the worker at a folder needs fanotify (CAP_SYS_ADMIN)");
        wndBrisklo window;
        chooseFolder(held.folder.path());
        whenModalOpens<wndProgress>([&held](wndProgress *progress) {
            QVERIFY(held.gate.holdOpening(::getpid()));
            answerQuestion(QMessageBox::Yes);
            progress->reject();
            held.gate.release();
        });
        window.findChild<QAction *>("actionCustom_Cleanup")->trigger();
        QVERIFY(held.fileStays());
        QVERIFY(plugIn("arrived"));
        QTRY_COMPARE_WITH_TIMEOUT(CleanupHistory().read().size(), 2, 10000);

        const auto openHistory = [&window] {
            QString chosen;
            whenModalOpens<wndHistory>([&chosen](wndHistory *history) {
                const auto *list = history->findChild<QListWidget *>("recordList");
                chosen = list->currentItem() ? list->currentItem()->text() : QString();
                history->reject();
            });
            window.findChild<QAction *>("actionHistory")->trigger();
            return chosen;
        };
        const QString first = openHistory();
        QVERIFY2(first.contains("Started by you   Stopped after removing 0 files"),
                 qPrintable(first));
        const QString again = openHistory();
        QVERIFY2(again.contains("Automatic, silent"), qPrintable(again));
    }

    // The installer's shutdown request during a cleanup stops it as Abort does, unasked.
    void shutdownStopsACleanupUnderWay()
    {
        HeldFolder held;
        if (!held.gate.isSet())
            QSKIP("holding the worker at a folder needs fanotify (CAP_SYS_ADMIN)");
        wndBrisklo window;
        chooseFolder(held.folder.path());
        whenModalOpens<wndProgress>([&](wndProgress *) {
            QVERIFY(held.gate.holdOpening(::getpid()));
            window.shutdown();
            held.gate.release();
        });
        window.findChild<QAction *>("actionCustom_Cleanup")->trigger();
        QVERIFY(held.fileStays());
        QVERIFY(!CleanupHistory().read().constFirst().completed);
    }

    // "Clean up and eject" in the picker, and a drive of the tray's "Eject" menu: the drive is
    // cleaned and reported, then the eject's outcome is told; with no udisks2 to ask, the refusal.
    void cleanThenEject_data()
    {
        QTest::addColumn<bool>("fromTrayMenu");
        QTest::newRow("picker") << false;
        QTest::newRow("tray menu") << true;
    }
    void cleanThenEject()
    {
        QFETCH(bool, fromTrayMenu);
        QVERIFY(plugIn("stick"));
        const QString stick = sticks->mountPoint("stick");
        wndBrisklo window;
        QList<CleanupTarget> shown;
        QString told;
        whenModalOpens<wndResults>([&](wndResults *report) {
            shown = report->targets;
            whenModalOpens<QMessageBox>([&told](QMessageBox *box) {
                told = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            report->reject();
        });
        if (fromTrayMenu) {
            auto *menu = window.findChild<QMenu *>("ejectMenu");
            emit menu->aboutToShow();
            QCOMPARE(menu->actions().size(), 1);
            QVERIFY(menu->actions().first()->text().startsWith(stick + "/ STICK    [Generic "));
            menu->actions().first()->trigger();
        } else {
            whenModalOpens<wndRefreshDrive>([](wndRefreshDrive *picker) {
                picker->findChild<QPushButton *>("ejectButton")->click();
            });
            window.findChild<QAction *>("actionClenup_USB_Drive")->trigger();
        }
        QCOMPARE(shown.size(), 1);
        QVERIFY(cleaned(stick));
        // Told when the system has answered.
        QTRY_COMPARE(told, stick + "/ [Generic 8.07 Flash Disk] could not be ejected: Ejecting "
                                   "needs the udisks2 service");
    }

    // The custom cleanup's preview, closed: nothing is removed and nothing is recorded.
    void customPreviewClosedRemovesNothing()
    {
        QTemporaryDir folder;
        fillStick(folder.path());
        wndBrisklo window;
        chooseFolder(folder.path());
        bool previewed = false;
        whenModalOpens<wndPreview>([&previewed](wndPreview *preview) {
            previewed = true;
            preview->reject();
        });
        window.findChild<QAction *>("actionPreview_Custom_Cleanup")->trigger();
        QVERIFY(previewed);
        QVERIFY(!cleaned(folder.path()));
        QVERIFY(CleanupHistory().read().isEmpty());
        QCOMPARE(AppSettings().lastCleanupFolder(), folder.path());
    }

    void folderCommandStoresTheFolderAndCleansIt()
    {
        QTemporaryDir folder;
        fillStick(folder.path());
        wndBrisklo window;
        chooseFolder(folder.path());
        QList<CleanupTarget> shown;
        captureReport(shown);
        window.findChild<QAction *>("actionCustom_Cleanup")->trigger();

        QCOMPARE(AppSettings().lastCleanupFolder(), folder.path());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().targetPath, folder.path() + '/');
        QCOMPARE(shown.first().deviceInfo, QString());
        QVERIFY(!shown.first().isDrive);
        QVERIFY(cleaned(folder.path()));

        QString startedIn;
        whenModalOpens<QFileDialog>([&startedIn](QFileDialog *dialog) {
            startedIn = dialog->directory().absolutePath();
            dialog->reject();
        });
        window.findChild<QAction *>("actionCustom_Cleanup")->trigger();
        QCOMPARE(startedIn, folder.path());
    }
};

QTEST_MAIN(tst_CleanupCommands)
#include "tst_cleanupcommands.moc"
