#include "drives/wndRefreshDrive.h"

#include "config/FormRichText.h"
#include "platform/DeviceMonitor.h"
#include "platform/FileTree.h"
#include "ui_wndRefreshDrive.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// What makes a listed drive the same one after a refill: its root, its device and its label.
// Another stick mounted at the same place is a new drive.
QByteArray driveIdentity(const DriveInfo &drive)
{
    return drive.nativeRootPath + '\0' + drive.fullDescriptionBytes() + '\0' + drive.label.toUtf8();
}

// The desktop theme's picture of the kind where it has one, else one of our own or the style's.
QIcon kindIcon(DriveKind kind)
{
    const QStyle *style = QApplication::style();
    switch (kind) {
    case DriveKind::MemoryStick:
        return QIcon::fromTheme(QStringLiteral("drive-removable-media-usb"),
                                QIcon(QStringLiteral(":/wndBrisklo/Resources/USBDrive32.png")));
    case DriveKind::UsbDisk:
        return QIcon::fromTheme(QStringLiteral("drive-harddisk-usb"),
                                style->standardIcon(QStyle::SP_DriveHDIcon));
    case DriveKind::MemoryCard:
        return QIcon::fromTheme(QStringLiteral("media-flash"),
                                style->standardIcon(QStyle::SP_DriveFDIcon));
    }
    return {};
}

} // namespace

QListWidgetItem *wndRefreshDrive::newDriveItem(const DriveInfo &drive)
{
    auto *item = new QListWidgetItem(kindIcon(drive.kind), drive.listText());
    // Tool tips take markup; a volume label is shown as it is.
    item->setToolTip(Qt::convertFromPlainText(item->text(), Qt::WhiteSpacePre));
    item->setCheckState(Qt::Unchecked);
    return item;
}

wndRefreshDrive::wndRefreshDrive(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndRefreshDrive>())
{
    ui->setupUi(this);
    FormRichText::makeHeading(*ui->label_8, QStringLiteral(":/wndBrisklo/Resources/cleanup.png"));
    FormRichText::setLink(*ui->selectAll, ui->selectAll->text());
    FormRichText::setLink(*ui->rescanList, ui->rescanList->text());
    // A row wider than the list loses the end of its device text to "…" rather than making
    // the list scroll sideways; its tool tip holds the whole text.
    ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->listWidget->setTextElideMode(Qt::ElideRight);
    // Under the list, shown only while a drive's device does not answer.
    unansweredNote = new QLabel(this);
    unansweredNote->setObjectName(QStringLiteral("unansweredNote"));
    unansweredNote->setTextFormat(Qt::PlainText);
    unansweredNote->setWordWrap(true);
    unansweredNote->hide();
    ui->contentLayout->insertWidget(ui->contentLayout->indexOf(ui->listWidget) + 1, unansweredNote);
    // In the empty list's place, so that an empty list reads as an answer, not as a fault.
    noDriveNote = new QLabel(tr("No USB drive is connected"));
    noDriveNote->setObjectName(QStringLiteral("noDriveNote"));
    noDriveNote->setEnabled(false);
    (new QVBoxLayout(ui->listWidget->viewport()))->addWidget(noDriveNote, 0, Qt::AlignCenter);
    // The note stands in the list's place whenever the list is empty, however it was filled.
    const auto showNoteWhileEmpty = [list = ui->listWidget, note = noDriveNote] {
        note->setVisible(list->count() == 0);
    };
    const QAbstractItemModel *rows = ui->listWidget->model();
    connect(rows, &QAbstractItemModel::rowsInserted, noDriveNote, showNoteWhileEmpty);
    connect(rows, &QAbstractItemModel::rowsRemoved, noDriveNote, showNoteWhileEmpty);
    connect(rows, &QAbstractItemModel::modelReset, noDriveNote, showNoteWhileEmpty);
    describeForScreenReaders();
    connect(ui->okButton, &QPushButton::clicked, this, &wndRefreshDrive::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &wndRefreshDrive::reject);
    connect(ui->previewButton, &QPushButton::clicked, this, &wndRefreshDrive::OnPreview);
    connect(ui->ejectButton, &QPushButton::clicked, this, &wndRefreshDrive::OnCleanAndEject);
    connect(ui->rescanList, &QLabel::linkActivated, this, &wndRefreshDrive::OnRescanDevices);
    connect(ui->selectAll, &QLabel::linkActivated, this, &wndRefreshDrive::OnSelectAll);
    connect(ui->listWidget, &QListWidget::itemChanged, this, &wndRefreshDrive::OnUpdateControls);
    connect(new DeviceMonitor(this), &DeviceMonitor::drivesMayHaveChanged, this,
            &wndRefreshDrive::OnRescanDevices);

    FillDriveList();
}

wndRefreshDrive::~wndRefreshDrive() = default;

// What a control's own text does not say, for screen readers.
void wndRefreshDrive::describeForScreenReaders()
{
    ui->listWidget->setAccessibleName(tr("Available USB Drives"));
    ui->listWidget->setAccessibleDescription(tr("Check each drive to clean up"));
    ui->selectAll->setAccessibleDescription(tr("Check or uncheck every drive"));
    ui->rescanList->setAccessibleDescription(tr("Look for the connected drives again"));
    ui->okButton->setAccessibleDescription(tr("Clean up the checked drives"));
    ui->previewButton->setAccessibleDescription(
        tr("Show what a cleanup of the checked drives would remove, before anything is removed"));
    //: Read by screen readers for the button "Clean up and eject"
    ui->ejectButton->setAccessibleDescription(
        tr("Clean up the checked drives, then eject them so that they can be pulled out"));
}

void wndRefreshDrive::FillDriveList()
{
    driveEnumerator.Enumerate();
    showDrives(driveEnumerator.drives);
    tellUnansweredDrives();
}

void wndRefreshDrive::showDrives(const QList<DriveInfo> &drives)
{
    // Any mount anywhere refills the list: the user's checks must survive it, or "Cleanup"
    // would clean a drive the user had deselected.
    QHash<QByteArray, Qt::CheckState> userChecks;
    for (int row = 0; row < ui->listWidget->count(); ++row)
        userChecks.insert(driveIdentity(listedDrives.at(row)),
                          ui->listWidget->item(row)->checkState());
    // As on opening, the first drive of an empty list is checked; a drive that joins a list
    // the user may have worked on is not, so nothing unseen gets cleaned.
    const bool listWasEmpty = userChecks.isEmpty();

    ui->listWidget->clear();
    listedDrives = drives;
    for (const DriveInfo &drive : drives) {
        // Text and check state are set before the item joins the list, so filling emits no
        // itemChanged.
        QListWidgetItem *item = newDriveItem(drive);
        const bool checkedByDefault = listWasEmpty && ui->listWidget->count() == 0;
        item->setCheckState(
            userChecks.value(driveIdentity(drive), checkedByDefault ? Qt::Checked : Qt::Unchecked));
        ui->listWidget->addItem(item);
    }
    OnUpdateControls();
}

void wndRefreshDrive::tellUnansweredDrives()
{
    QStringList drives;
    for (const QByteArray &root : std::as_const(driveEnumerator.unansweredRootPaths))
        drives.append(FileTree::textFromPath(root));
    unansweredNote->setVisible(!drives.isEmpty());
    unansweredNote->setText(
        //: A note under the drive list: %1 lists the folders of drives (as "/media/ann/STICK")
        //: whose devices did not answer when asked what they are
        tr("Not listed, as their devices do not answer: %1. Remove such a drive and connect it "
           "again.")
            .arg(QLocale().createSeparatedList(drives)));
}

bool wndRefreshDrive::allChecked() const
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        if (ui->listWidget->item(row)->checkState() != Qt::Checked)
            return false;
    }
    return true;
}

void wndRefreshDrive::OnRescanDevices()
{
    FillDriveList();
}

void wndRefreshDrive::OnSelectAll()
{
    if (ui->listWidget->count() == 0)
        return;
    const Qt::CheckState newState = allChecked() ? Qt::Unchecked : Qt::Checked;
    for (int row = 0; row < ui->listWidget->count(); ++row)
        ui->listWidget->item(row)->setCheckState(newState);
    OnUpdateControls();
}

void wndRefreshDrive::OnUpdateControls()
{
    if (ui->listWidget->count() == 0) {
        ui->okButton->setEnabled(false);
        ui->previewButton->setEnabled(false);
        ui->ejectButton->setEnabled(false);
        return;
    }
    bool anyChecked = false;
    for (int row = 0; row < ui->listWidget->count(); ++row)
        anyChecked = anyChecked || ui->listWidget->item(row)->checkState() == Qt::Checked;
    ui->okButton->setEnabled(anyChecked);
    ui->previewButton->setEnabled(anyChecked);
    ui->ejectButton->setEnabled(anyChecked);
    FormRichText::setLink(*ui->selectAll, allChecked() ? tr("Deselect all") : tr("Select all"));
}

void wndRefreshDrive::accept()
{
    collectSelectedDrives();
    QDialog::accept();
}

void wndRefreshDrive::OnPreview()
{
    collectSelectedDrives();
    done(PreviewRequested);
}

void wndRefreshDrive::OnCleanAndEject()
{
    collectSelectedDrives();
    done(EjectRequested);
}

void wndRefreshDrive::collectSelectedDrives()
{
    const int rows = ui->listWidget->count();
    for (int row = 0; row < rows; ++row) {
        const QListWidgetItem *item = ui->listWidget->item(row);
        if (item->checkState() == Qt::Checked)
            selectedDrives.append(listedDrives.at(row));
    }
}
