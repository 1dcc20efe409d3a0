#pragma once

#include "config/UpdateClient.h"
#include "drives/DriveInfo.h"
#include "platform/DeviceMonitor.h"
#include "platform/NotificationArea.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>
#include <QSystemTrayIcon>
#include <memory>

class AutoCleanup;
class CleanupJob;
class QAction;
class QMenu;
struct CleanupTarget;

namespace Ui {
class wndBriskloClass;
}

// The program's only top-level window: menus, the three cleanup commands, the status bar and
// the notification-area icon. Closing it only hides it; "&Shutdown" ends the program.
class wndBrisklo : public QMainWindow
{
    Q_OBJECT

public:
    explicit wndBrisklo(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~wndBrisklo() override;

public slots:
    // "&Shutdown": ends the program; the installer asks for it too.
    void shutdown();
    // Shows the window in front of the others, restored, as a second start asks.
    void bringToFront();

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void OnCleanupDrive();
    void OnCleanupAllDrives();
    void OnCustomCleanup();
    void OnOptions();
    void OnCheckForUpdates();
    void OnOnlineHelp();
    void OnAbout();
    void OnVersionRead(bool bErr);
    void showUI();
    void closeToTray();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void OnPreviewCustomCleanup();
    void OnHistory();
    void tellHistoryNotWritten(const QString &reason);
    // Cleans and ejects the drives picked in the tray's "&Eject" menu.
    void OnEjectDrives();
    void fillEjectMenu();

private:
    // A new drive cleaned automatically: its report, or for a silent cleanup its failures.
    void cleanupNewDrive(const CleanupTarget &target);
    void silentCleanupEnded(const QList<CleanupTarget> &targets, bool completed);
    void reportNewDriveCleanup(const QList<CleanupTarget> &targets);
    void tellFailures(const CleanupTarget &target);
    // Every tray message goes through here, so that its text shows as plain text.
    void showTrayWarning(const QString &text);
    // Runs the job under the progress dialog; true when it ran to its end. A stopped cleanup
    // shows no report: the History opened next opens on it instead of on the newest cleanup.
    bool runUnderProgress(CleanupJob &job);
    // Runs the cleanup under the progress dialog and, when it ran to its end, the report; with
    // eject set, the drives are ejected while the report shows, and the user told after it.
    void runAndReport(const QList<CleanupTarget> &targets, bool eject = false);
    // True while an eject of the drive runs or its outcome waits to be told.
    bool beingEjected(const QByteArray &rootPath) const;
    void showReport(const QList<CleanupTarget> &targets);
    // Shows what a cleanup of the targets would remove; "Clean up now" there runs it.
    void previewThenClean(const QList<CleanupTarget> &targets);
    // The folder the user chooses for a custom cleanup, remembered for the next time; empty
    // when the user cancels or chooses a system folder, which is refused with a message.
    QString chooseCleanupFolder();
    bool refusedAsSystemFolder(const QString &folder);
    // The preview of a custom cleanup and the history, in the menu and the tray menu.
    void addPreviewAndHistoryCommands();

    void connectForm();
    void describeForScreenReaders();
    void centreOnScreen();
    void createTray();
    // Hiding is only safe while a notification area shows our icon; elsewhere the window is
    // minimized instead, so the program never becomes an invisible process.
    bool canHideToTray() const;
    void hideToTray();

    std::unique_ptr<Ui::wndBriskloClass> ui;
    UpdateClient updateClient;
    DeviceMonitor deviceMonitor;
    AutoCleanup *autoCleanup;
    NotificationArea notificationArea;
    QAction *openAction = nullptr;
    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    QAction *previewCustomAction = nullptr;
    QAction *historyAction = nullptr;
    QMenu *ejectMenu = nullptr;
    QList<DriveInfo> drivesToEject; // picked in the tray's menu, in order
    QDateTime stoppedCleanup;       // the start of a cleanup stopped since History was shown
};
