#pragma once

#include "drives/DriveEnumerator.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class QLabel;
class QListWidgetItem;

namespace Ui {
class wndRefreshDrive;
}

// The drive picker: one checkable line per connected USB memory drive, the first one checked.
// It refills itself on "Rescan device list" and whenever a volume is mounted or unmounted while
// it is open, keeping the user's checks. Run it with exec(); after Accepted, selectedDrives
// holds the checked drives.
class wndRefreshDrive : public QDialog
{
    Q_OBJECT

public:
    // The result of exec() after "Preview": selectedDrives holds the checked drives, to be
    // shown what a cleanup would remove from them before anything is.
    static constexpr int PreviewRequested = 2;
    // The result after "Clean up and eject": selectedDrives holds the checked drives, to be
    // cleaned and then ejected.
    static constexpr int EjectRequested = 3;

    explicit wndRefreshDrive(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~wndRefreshDrive() override;

    // Rebuilds the list from a fresh enumeration, as showDrives() does.
    void FillDriveList();
    // Lists these drives, in this order, in place of those listed. A drive listed before keeps
    // its check; a new one is unchecked, unless it is the first drive of a list that was empty.
    void showDrives(const QList<DriveInfo> &drives);

    // The checked drives, in list order. Filled only by accept(), OnPreview() and
    // OnCleanAndEject().
    QList<DriveInfo> selectedDrives;

private slots:
    void OnRescanDevices();
    void OnSelectAll();
    void OnUpdateControls();
    void accept() override;
    void OnPreview();
    void OnCleanAndEject();

private:
    // The list's line for a drive, unchecked: its text, the whole text as tool tip, and a small
    // picture of its kind in front.
    static QListWidgetItem *newDriveItem(const DriveInfo &drive);
    void describeForScreenReaders();
    bool allChecked() const;
    void collectSelectedDrives();
    // Names the drives left out because their devices did not answer.
    void tellUnansweredDrives();

    std::unique_ptr<Ui::wndRefreshDrive> ui;
    DriveEnumerator driveEnumerator;
    QList<DriveInfo> listedDrives; // in the order of the list's rows
    QLabel *unansweredNote = nullptr;
    QLabel *noDriveNote = nullptr;
};
