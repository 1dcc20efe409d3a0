#include "drives/wndRefreshDrive.h"
#include "tests/common/ExtraMount.h"
#include "tests/common/FakeUsbSticks.h"
#include "tests/common/TestEnvironment.h"

#include <QtTest>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

// The picker over three real loop-mounted volumes that a sysfs fixture presents as USB sticks.
class tst_wndRefreshDrive : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<FakeUsbSticks> sticks;

    QString mountPoint(const QString &name) const { return sticks->mountPoint(name); }

    struct Picker
    {
        wndRefreshDrive dialog;
        QListWidget *list = dialog.findChild<QListWidget *>("listWidget");
        QPushButton *ok = dialog.findChild<QPushButton *>("okButton");
        QPushButton *preview = dialog.findChild<QPushButton *>("previewButton");
        QPushButton *eject = dialog.findChild<QPushButton *>("ejectButton");
        QLabel *selectAll = dialog.findChild<QLabel *>("selectAll");

        QList<Qt::CheckState> states() const
        {
            QList<Qt::CheckState> states;
            for (int row = 0; row < list->count(); ++row)
                states.append(list->item(row)->checkState());
            return states;
        }
        bool offersSelectAll() const { return selectAll->text().contains(">Select all<"); }
        bool offersDeselectAll() const { return selectAll->text().contains(">Deselect all<"); }
        void clickSelectAll() { emit selectAll->linkActivated("#"); }
    };

    // Rich text as a label lays it out: the label's font is the document's default.
    static QTextDocument *shown(const QLabel *label, const QString &text)
    {
        auto *document = new QTextDocument(const_cast<QLabel *>(label));
        document->setDefaultFont(label->font());
        document->setHtml(text);
        return document;
    }

    // The resolved font of a label's last character, as it is drawn.
    static QFontInfo lastCharacterFont(const QLabel *label)
    {
        QTextCursor cursor(shown(label, label->text()));
        cursor.movePosition(QTextCursor::End);
        return QFontInfo(cursor.charFormat().font());
    }

    using Pairs = QList<QPair<QString, QString>>;
    // Each drive the picker gives back, as its root path and its device description.
    static Pairs selected(const Picker &picker)
    {
        Pairs drives;
        for (const DriveInfo &drive : picker.dialog.selectedDrives)
            drives.append({drive.rootPath(), drive.description()});
        return drives;
    }

    static constexpr Qt::CheckState On = Qt::Checked;
    static constexpr Qt::CheckState Off = Qt::Unchecked;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>();
        sticks = std::make_unique<FakeUsbSticks>();
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
        // Tests that need drives skip when these could not be mounted.
        if (!LoopVolume::canMount())
            return;
        QVERIFY(sticks->add("HOLIDAY",
                            SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"),
                            "a stick"));
        QVERIFY(sticks->add({},
                            SysfsFixture::inquiryData("USB     ", "Flash Drive     ", "PMAP",
                                                      QByteArray("AA0123456789\0", 13)),
                            "b"));
        QVERIFY(sticks->add(
            "<b>WORK</b>",
            SysfsFixture::inquiryData("Generic ", QByteArray("Flash Disk\0\0\0\0\0\0", 16), "8.07"),
            "c"));
    }

    void cleanupTestCase()
    {
        sticks.reset();
        qunsetenv("BRISKLO_SYSFS_ROOT");
    }

    void emptyListOffersNothing()
    {
        SysfsFixture noSticks;
        qputenv("BRISKLO_SYSFS_ROOT", noSticks.root().toLocal8Bit());
        Picker picker;
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
        QCOMPARE(picker.dialog.windowTitle(), QStringLiteral("Refresf USB Drive"));
        // The form's size, or what the texts need (tst_layouts).
        picker.dialog.show();
        QVERIFY(picker.dialog.width() >= 400 && picker.dialog.height() >= 285);
        QCOMPARE(picker.list->count(), 0);
        const auto *noDrive = picker.dialog.findChild<QLabel *>("noDriveNote");
        QVERIFY(noDrive->isVisible());
        QCOMPARE(noDrive->text(), "No USB drive is connected");
        QVERIFY(picker.list->viewport()->rect().contains(noDrive->geometry()));
        QVERIFY(!picker.ok->isEnabled());
        QVERIFY(picker.offersSelectAll());
        picker.clickSelectAll();
        QVERIFY(picker.offersSelectAll());
        QVERIFY(!picker.ok->isEnabled());
        // Drives given by the caller (the sample windows) are listed as found ones are, and a
        // rescan (any mount on the machine) replaces them with those found: none here.
        picker.dialog.showDrives({DriveInfo{}});
        QVERIFY(noDrive->isHidden());
        QVERIFY(picker.ok->isEnabled()); // the first drive of an empty list is checked
        qputenv("BRISKLO_SYSFS_ROOT", noSticks.root().toLocal8Bit());
        emit picker.dialog.findChild<QLabel *>("rescanList")->linkActivated("#");
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
        QCOMPARE(picker.list->count(), 0);
        QVERIFY(noDrive->isVisible());
    }

    void showsOneLinePerDriveFirstChecked()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        Picker picker;
        QCOMPARE(picker.list->count(), 3);
        QVERIFY(picker.dialog.findChild<QLabel *>("noDriveNote")->isHidden());
        QCOMPARE(picker.list->item(0)->text(),
                 mountPoint("a stick") +
                     "/ HOLIDAY    [SanDisk 1.00 Cruzer Blade]    memory stick");
        // No label: five blanks before the bracket; vendor-specific text right after the
        // revision. The devices' padding is not shown.
        QCOMPARE(picker.list->item(1)->text(),
                 mountPoint("b") + "/     [USB PMAPAA0123456789 Flash Drive]    memory stick");
        QCOMPARE(picker.list->item(2)->text(),
                 mountPoint("c") + "/ <b>WORK</b>    [Generic 8.07 Flash Disk]    memory stick");
        QCOMPARE(picker.states(), QList({On, Off, Off}));
        QVERIFY(picker.ok->isEnabled());
        QVERIFY(picker.offersSelectAll());
    }

    // The links share one font; rows longer than the list's width (every row here) do not make
    // it scroll sideways, and each tool tip shows the whole text, markup in a label as typed.
    void textsAreShownWhole()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        Picker picker;
        picker.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker.dialog));
        QVERIFY(picker.offersSelectAll());
        const QFontInfo selectAll = lastCharacterFont(picker.selectAll);
        const QFontInfo rescan = lastCharacterFont(picker.dialog.findChild<QLabel *>("rescanList"));
        QCOMPARE(selectAll.family(), rescan.family());
        QCOMPARE(selectAll.pointSizeF(), rescan.pointSizeF());

        QVERIFY(!picker.list->horizontalScrollBar()->isVisible());
        for (int row = 0; row < picker.list->count(); ++row) {
            const QListWidgetItem *item = picker.list->item(row);
            QCOMPARE(shown(picker.selectAll, item->toolTip())->toPlainText(), item->text());
        }
        QVERIFY(picker.list->item(2)->toolTip().contains("&lt;b&gt;WORK&lt;/b&gt;"));
    }

    void linkAndButtonFollowTheTicks()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        Picker picker;
        picker.list->item(1)->setCheckState(On);
        QVERIFY(picker.offersSelectAll());
        picker.list->item(2)->setCheckState(On);
        QVERIFY(picker.offersDeselectAll());
        picker.list->item(1)->setCheckState(Off);
        QVERIFY(picker.offersSelectAll());
        picker.list->item(0)->setCheckState(Off);
        picker.list->item(2)->setCheckState(Off);
        QVERIFY(!picker.ok->isEnabled());
        QVERIFY(!picker.preview->isEnabled());
        QVERIFY(!picker.eject->isEnabled());

        picker.clickSelectAll();
        QCOMPARE(picker.states(), QList({On, On, On}));
        QVERIFY(picker.offersDeselectAll());
        QVERIFY(picker.ok->isEnabled());
        QVERIFY(picker.preview->isEnabled());
        QVERIFY(picker.eject->isEnabled());
        picker.clickSelectAll();
        QCOMPARE(picker.states(), QList({Off, Off, Off}));
        QVERIFY(picker.offersSelectAll());
        QVERIFY(!picker.ok->isEnabled());
    }

    // "Cleanup", "Preview" and "Clean up and eject" all hand back the checked drives.
    void cleanupReturnsCheckedDrivesInRowOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("Cleanup") << "okButton" << int(QDialog::Accepted);
        QTest::newRow("Preview") << "previewButton" << wndRefreshDrive::PreviewRequested;
        QTest::newRow("Clean up and eject") << "ejectButton" << wndRefreshDrive::EjectRequested;
        // Enter, with the focus in the list, runs "Cleanup", never "Cancel".
        QTest::newRow("Enter in the list") << "Return" << int(QDialog::Accepted);
    }
    void cleanupReturnsCheckedDrivesInRowOrder()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        QFETCH(QString, button);
        QFETCH(int, result);
        Picker picker;
        picker.list->item(1)->setCheckState(On);
        picker.list->item(2)->setCheckState(On);
        picker.list->item(0)->setCheckState(Off);
        if (button == "Return") {
            picker.dialog.show();
            QVERIFY(QTest::qWaitForWindowActive(&picker.dialog));
            picker.list->setFocus();
            QTest::keyClick(picker.list, Qt::Key_Return);
        } else {
            picker.dialog.findChild<QPushButton *>(button)->click();
        }
        QCOMPARE(picker.dialog.result(), result);
        // The device description, the same text every command gives for the drive, also with
        // vendor-specific text or short fields.
        QCOMPARE(selected(picker), Pairs({{mountPoint("b") + '/', "USB      PMAP Flash Drive"},
                                          {mountPoint("c") + '/', "Generic  8.07 Flash Disk"}}));
    }

    void cancelReturnsNothing()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        Picker picker;
        picker.clickSelectAll();
        picker.dialog.findChild<QPushButton *>("cancelButton")->click();
        QCOMPARE(picker.dialog.result(), int(QDialog::Rejected));
        QVERIFY(picker.dialog.selectedDrives.isEmpty());
    }

    // Whatever refills the list (the rescan link, any mount on the system) keeps the user's
    // checks; a new drive joins unchecked, a gone one leaves, and "Cleanup" takes what the
    // user checked.
    void refillsKeepTheUsersChecks()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        Picker picker;
        picker.list->item(0)->setCheckState(Off);
        picker.list->item(2)->setCheckState(On);

        emit picker.dialog.findChild<QLabel *>("rescanList")->linkActivated("/");
        QCOMPARE(picker.states(), QList({Off, Off, On}));

        QSignalSpy refilled(picker.list->model(), &QAbstractItemModel::modelReset);
        QTemporaryDir elsewhere;
        const ExtraMount unrelated = ExtraMount::tmpfs(elsewhere.path());
        QVERIFY(unrelated.isMounted());
        QTRY_VERIFY(!refilled.isEmpty());
        QCOMPARE(picker.list->count(), 3);
        QCOMPARE(picker.states(), QList({Off, Off, On}));

        LoopVolume *late = sticks->add(
            "LATE", SysfsFixture::inquiryData("Kingston", "DataTraveler 3.0", "PMAP"), "0 late");
        QVERIFY(late);
        QTRY_COMPARE(picker.list->count(), 4);
        QVERIFY(picker.list->item(0)->text().startsWith(mountPoint("0 late") + "/ LATE "));
        QCOMPARE(picker.states(), QList({Off, Off, Off, On}));

        QVERIFY(late->unmount(mountPoint("0 late")));
        QTRY_COMPARE(picker.list->count(), 3);
        QCOMPARE(picker.states(), QList({Off, Off, On}));
        QVERIFY(picker.offersSelectAll());

        picker.ok->click();
        QCOMPARE(selected(picker), Pairs({{mountPoint("c") + '/', "Generic  8.07 Flash Disk"}}));
    }

    // The first drive of an empty list is checked, as on opening.
    void firstDriveOfAnEmptyListIsChecked()
    {
        if (!LoopVolume::canMount())
            QSKIP("mounting loop devices needs root");
        FakeUsbSticks own;
        qputenv("BRISKLO_SYSFS_ROOT", own.sysfsRoot().toLocal8Bit());
        Picker picker;
        QCOMPARE(picker.list->count(), 0);
        QVERIFY(own.add("ONE", SysfsFixture::inquiryData("SanDisk ", "Cruzer Blade    ", "1.00"),
                        "one"));
        QTRY_COMPARE(picker.list->count(), 1);
        QCOMPARE(picker.states(), QList({On}));
        QVERIFY(picker.ok->isEnabled());
        qputenv("BRISKLO_SYSFS_ROOT", sticks->sysfsRoot().toLocal8Bit());
    }
};

QTEST_MAIN(tst_wndRefreshDrive)
#include "tst_wndrefreshdrive.moc"
