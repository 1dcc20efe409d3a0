#include "shell/wndBrisklo.h"

#include "BriskloVersion.h"
#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/engine/ProtectedFolders.h"
#include "cleanup/history/CleanupHistory.h"
#include "cleanup/job/CleanupJob.h"
#include "cleanup/report/CleanupReport.h"
#include "cleanup/ui/wndHistory.h"
#include "cleanup/ui/wndPreview.h"
#include "cleanup/ui/wndProgress.h"
#include "cleanup/ui/wndResults.h"
#include "config/AppSettings.h"
#include "config/DeviceText.h"
#include "config/VersionCheck.h"
#include "config/WebAddresses.h"
#include "config/wndAbout.h"
#include "config/wndOptions.h"
#include "drives/DriveEnumerator.h"
#include "drives/wndRefreshDrive.h"
#include "platform/FileTree.h"
#include "shell/AccessibleLabels.h"
#include "shell/AutoCleanup.h"
#include "shell/DriveEject.h"
#include "shell/DriveTarget.h"
#include "shell/LinkLabelFocus.h"
#include "ui_wndBrisklo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

wndBrisklo::wndBrisklo(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(std::make_unique<Ui::wndBriskloClass>())
    , autoCleanup(new AutoCleanup(
          [] {
              DriveEnumerator enumerator;
              enumerator.Enumerate();
              return enumerator.drives;
          },
          this))
{
    ui->setupUi(this);
    // The program's icon, on this window and on every window and message box it opens.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/wndBrisklo/Resources/cleanup.png")));
    // The window takes the size its texts need, at least the form's width, and keeps it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    LinkLabelFocus::install();
    AccessibleLabels::install();
    describeForScreenReaders();
    connectForm();
    centreOnScreen();
    connect(&updateClient, &UpdateClient::done, this, &wndBrisklo::OnVersionRead);

    //: The tray menu's command that shows the main window
    openAction = new QAction(tr("&Open"), this);
    connect(openAction, &QAction::triggered, this, &wndBrisklo::showUI);
    connect(ui->actionExit, &QAction::triggered, this, &wndBrisklo::shutdown);
    connect(ui->actionClose_to_tray, &QAction::triggered, this, &wndBrisklo::closeToTray);

    createTray();
    connect(trayIcon, &QSystemTrayIcon::activated, this, &wndBrisklo::iconActivated);
    // Nothing shows our icon any more: show the window, as when there is no tray at start.
    connect(&notificationArea, &NotificationArea::gone, this, &wndBrisklo::showUI);
    addPreviewAndHistoryCommands();
    connect(&HistoryWriteNotice::instance(), &HistoryWriteNotice::firstFailure, this,
            &wndBrisklo::tellHistoryNotWritten);

    // The drives present at start are only recorded; later arrivals may be cleaned.
    connect(&deviceMonitor, &DeviceMonitor::drivesMayHaveChanged, autoCleanup,
            &AutoCleanup::compareDrives);
    connect(autoCleanup, &AutoCleanup::visibleCleanupWanted, this, &wndBrisklo::cleanupNewDrive);
    connect(autoCleanup, &AutoCleanup::silentCleanupEnded, this, &wndBrisklo::silentCleanupEnded);
    autoCleanup->recordConnectedDrives();

    AppSettings settings;
    if (settings.runHidden() && canHideToTray())
        setVisible(false);
    if (settings.firstRun()) {
        OnOptions();
        settings.setFirstRun(false);
    }
}

wndBrisklo::~wndBrisklo()
{
    if (trayIcon)
        trayIcon->hide();
    delete openAction;
    delete trayMenu;
    delete trayIcon;
}

void wndBrisklo::connectForm()
{
    connect(ui->actionClenup_USB_Drive, &QAction::triggered, this, &wndBrisklo::OnCleanupDrive);
    connect(ui->CustomCleanup, &QAbstractButton::clicked, this, &wndBrisklo::OnCustomCleanup);
    connect(ui->CleanupAllDrives, &QAbstractButton::clicked, this, &wndBrisklo::OnCleanupAllDrives);
    connect(ui->CleanupDrive, &QAbstractButton::clicked, this, &wndBrisklo::OnCleanupDrive);
    connect(ui->actionCleanup_All_USB_Drives, &QAction::triggered, this,
            &wndBrisklo::OnCleanupAllDrives);
    connect(ui->actionCustom_Cleanup, &QAction::triggered, this, &wndBrisklo::OnCustomCleanup);
    connect(ui->actionOptions, &QAction::triggered, this, &wndBrisklo::OnOptions);
    connect(ui->actionAbout, &QAction::triggered, this, &wndBrisklo::OnAbout);
    connect(ui->action_Check_For_Updates, &QAction::triggered, this,
            &wndBrisklo::OnCheckForUpdates);
    connect(ui->actionHomepage, &QAction::triggered, this, &wndBrisklo::OnOnlineHelp);
    // Enter runs a focused command as Space does; Qt's buttons take Enter by themselves only
    // in dialogs.
    for (QCommandLinkButton *command : {ui->CleanupDrive, ui->CleanupAllDrives, ui->CustomCleanup})
        command->setAutoDefault(true);
}

void wndBrisklo::describeForScreenReaders()
{
    // A screen reader reads a command link's text, but not the line below it.
    for (QCommandLinkButton *command : {ui->CleanupDrive, ui->CleanupAllDrives, ui->CustomCleanup})
        command->setAccessibleDescription(command->description());
    //: Read by screen readers for the main window's status bar (a noun)
    ui->statusBar->setAccessibleName(tr("Status"));
}

void wndBrisklo::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    move(frame.topLeft());
}

void wndBrisklo::createTray()
{
    trayMenu = new QMenu(this);
    trayMenu->addAction(openAction);
    trayMenu->addAction(ui->actionOptions);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionClenup_USB_Drive);
    trayMenu->addAction(ui->actionCleanup_All_USB_Drives);
    //: A submenu of the tray menu listing the connected drives: each is cleaned, then ejected
    ejectMenu = trayMenu->addMenu(tr("&Eject"));
    ejectMenu->setObjectName(QStringLiteral("ejectMenu"));
    connect(ejectMenu, &QMenu::aboutToShow, this, &wndBrisklo::fillEjectMenu);
    trayMenu->addAction(ui->actionCustom_Cleanup);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionAbout);
    trayMenu->addAction(ui->actionExit);
    trayMenu->setDefaultAction(openAction);

    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setToolTip(QStringLiteral("Brisklo %1").arg(QLatin1String(BriskloVersion)));
    trayIcon->setIcon(QIcon(QStringLiteral(":/wndBrisklo/Resources/cleanup.png")));
    trayIcon->show();
}

namespace {

void insertAfter(QMenu *menu, QAction *anchor, const QList<QAction *> &actions)
{
    const QList<QAction *> present = menu->actions();
    const qsizetype at = present.indexOf(anchor) + 1;
    menu->insertActions(at < present.size() ? present.at(at) : nullptr, actions);
}

} // namespace

void wndBrisklo::addPreviewAndHistoryCommands()
{
    previewCustomAction = new QAction(tr("Pre&view Custom Cleanup"), this);
    previewCustomAction->setObjectName(QStringLiteral("actionPreview_Custom_Cleanup"));
    historyAction = new QAction(tr("&History"), this);
    historyAction->setObjectName(QStringLiteral("actionHistory"));
    connect(previewCustomAction, &QAction::triggered, this, &wndBrisklo::OnPreviewCustomCleanup);
    connect(historyAction, &QAction::triggered, this, &wndBrisklo::OnHistory);
    insertAfter(ui->menuBrisklo, ui->actionCustom_Cleanup, {previewCustomAction, historyAction});
    insertAfter(trayMenu, ui->actionCustom_Cleanup, {previewCustomAction, historyAction});
}

bool wndBrisklo::canHideToTray() const
{
    return trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable() &&
           !notificationArea.isGone();
}

void wndBrisklo::hideToTray()
{
    if (canHideToTray())
        setVisible(false);
    else
        showMinimized();
}

void wndBrisklo::closeEvent(QCloseEvent *event)
{
    if (!trayIcon->isVisible()) {
        QMainWindow::closeEvent(event);
        return;
    }
    hideToTray();
    event->ignore();
}

void wndBrisklo::shutdown()
{
    // A comparison that was cleaning when "&Shutdown" came starts no further cleanup.
    autoCleanup->stopStartingCleanups();
    // The installer waits for the program to end: a cleanup under way stops at once.
    for (wndProgress *progress : findChildren<wndProgress *>())
        progress->abortWithoutAsking();
    trayIcon->hide();
    QApplication::setQuitOnLastWindowClosed(true);
    QCoreApplication::quit();
    close();
}

void wndBrisklo::showUI()
{
    setVisible(true);
}

void wndBrisklo::bringToFront()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    setVisible(true);
    raise();
    activateWindow();
}

void wndBrisklo::closeToTray()
{
    hideToTray();
}

void wndBrisklo::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A StatusNotifierItem host sends one click (Activate) where an XEmbed tray sends two.
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && notificationArea.showsStatusNotifierItems()))
        setVisible(true);
}

bool wndBrisklo::runUnderProgress(CleanupJob &job)
{
    wndProgress progress(job, this);
    const bool completed = progress.StartCleanup() == wndProgress::Completed;
    stoppedCleanup = completed ? QDateTime() : job.startedAt();
    return completed;
}

void wndBrisklo::runAndReport(const QList<CleanupTarget> &targets, bool eject)
{
    QList<CleanupTarget> toClean = targets;
    // A drive already being ejected is left to that eject, which tells its outcome.
    if (eject) {
        toClean.removeIf(
            [this](const CleanupTarget &target) { return beingEjected(target.nativePath); });
        if (toClean.isEmpty())
            return;
    }
    CleanupJob job(toClean);
    // Nor is anything ejected after an aborted cleanup.
    if (!runUnderProgress(job))
        return;
    const QList<CleanupTarget> cleaned = job.targets();
    // Started before the report, so that the drives can be pulled out while it is read; its
    // outcome is told after it.
    DriveEject *ejection = eject ? new DriveEject(cleaned, this) : nullptr;
    showReport(cleaned);
    if (ejection)
        ejection->tellWhenEjected();
}

bool wndBrisklo::beingEjected(const QByteArray &rootPath) const
{
    const QList<DriveEject *> ejections = findChildren<DriveEject *>();
    return std::any_of(ejections.begin(), ejections.end(), [&rootPath](const DriveEject *ejection) {
        return ejection->holds(rootPath);
    });
}

void wndBrisklo::showReport(const QList<CleanupTarget> &targets)
{
    wndResults results(this);
    results.targets = targets;
    results.ShowReport();
}

void wndBrisklo::OnCleanupDrive()
{
    if (autoCleanup->postpones(this, "OnCleanupDrive"))
        return;
    wndRefreshDrive picker(this);
    const int answer = picker.exec();
    if (answer != QDialog::Accepted && answer != wndRefreshDrive::PreviewRequested &&
        answer != wndRefreshDrive::EjectRequested)
        return;
    QList<CleanupTarget> targets;
    for (const DriveInfo &drive : std::as_const(picker.selectedDrives))
        targets.append(DriveTarget(drive));
    if (answer == wndRefreshDrive::PreviewRequested) {
        previewThenClean(targets);
        return;
    }
    runAndReport(targets, answer == wndRefreshDrive::EjectRequested);
}

// Lists the drives connected now, those being ejected disabled; an ampersand of a path or
// device stays one.
void wndBrisklo::fillEjectMenu()
{
    ejectMenu->clear();
    DriveEnumerator enumerator;
    enumerator.Enumerate();
    for (const DriveInfo &drive : std::as_const(enumerator.drives)) {
        QAction *action = ejectMenu->addAction(
            QString(drive.listText()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        connect(action, &QAction::triggered, this, [this, drive] {
            drivesToEject.append(drive);
            OnEjectDrives();
        });
        action->setEnabled(!beingEjected(drive.nativeRootPath));
    }
    if (enumerator.drives.isEmpty())
        ejectMenu->addAction(tr("No USB Drives found to cleanup."))->setEnabled(false);
}

void wndBrisklo::OnEjectDrives()
{
    if (autoCleanup->postpones(this, "OnEjectDrives") || drivesToEject.isEmpty())
        return;
    QList<CleanupTarget> targets;
    for (const DriveInfo &drive : std::exchange(drivesToEject, {}))
        targets.append(DriveTarget(drive));
    runAndReport(targets, true);
}

void wndBrisklo::OnCleanupAllDrives()
{
    if (autoCleanup->postpones(this, "OnCleanupAllDrives"))
        return;
    DriveEnumerator enumerator;
    const QMessageBox::StandardButton answer =
        QMessageBox::question(this, QStringLiteral("Brisklo"),
                              tr("Are you sure you want to cleanup all USB Drives connected?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;

    enumerator.Enumerate();
    const bool includeUsbDisks = AppSettings().includeUsbDisks();
    QList<CleanupTarget> targets;
    for (const DriveInfo &drive : std::as_const(enumerator.drives)) {
        if (DriveKinds::cleanedUnpicked(drive.kind, includeUsbDisks))
            targets.append(DriveTarget(drive));
    }
    if (targets.isEmpty()) {
        QMessageBox warning(QMessageBox::Warning, tr("Warning"),
                            tr("No USB Drives found to cleanup."), QMessageBox::NoButton, this,
                            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        warning.exec();
        return;
    }
    runAndReport(targets);
}

void wndBrisklo::OnCustomCleanup()
{
    if (autoCleanup->postpones(this, "OnCustomCleanup"))
        return;
    const QString folder = chooseCleanupFolder();
    if (folder.isEmpty())
        return;
    runAndReport({CleanupTarget::folder(QDir::toNativeSeparators(folder))});
}

QString wndBrisklo::chooseCleanupFolder()
{
    AppSettings settings;
    QString folder =
        QFileDialog::getExistingDirectory(this, tr("Select folder to cleanup"),
                                          settings.lastCleanupFolder(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return {};
    settings.setLastCleanupFolder(folder);
    return refusedAsSystemFolder(folder) ? QString() : folder;
}

// Refused before anything is walked. The worker refuses such a folder too, should one get past
// this, but only in its report.
bool wndBrisklo::refusedAsSystemFolder(const QString &folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    if (!ProtectedFolders::ofSystem().protects(FileTree::pathFromText(native)))
        return false;
    QMessageBox refusal(QMessageBox::Warning, QStringLiteral("Brisklo"),
                        tr("Brisklo does not clean %1: it is a system folder, which holds the "
                           "operating system or its programs. Choose a folder of your own or a "
                           "USB drive.")
                            .arg(native),
                        QMessageBox::Ok, this);
    refusal.setTextFormat(Qt::PlainText); // a folder's name is not markup
    refusal.exec();
    return true;
}

void wndBrisklo::OnPreviewCustomCleanup()
{
    if (autoCleanup->postpones(this, "OnPreviewCustomCleanup"))
        return;
    const QString folder = chooseCleanupFolder();
    if (!folder.isEmpty())
        previewThenClean({CleanupTarget::folder(QDir::toNativeSeparators(folder))});
}

// The dry run runs under the progress dialog like a cleanup; the cleanup that may follow
// starts again from the targets as they were, and cleans exactly what was previewed.
void wndBrisklo::previewThenClean(const QList<CleanupTarget> &targets)
{
    CleanupJob dryRun(targets);
    dryRun.setDryRun(true);
    wndProgress progress(dryRun, this);
    if (progress.StartCleanup() != wndProgress::Completed)
        return;
    wndPreview preview(dryRun.targets(), this);
    if (preview.exec() != QDialog::Accepted)
        return;
    runAndReport(targets);
}

void wndBrisklo::OnHistory()
{
    wndHistory history(this, CleanupHistory(), std::exchange(stoppedCleanup, {}));
    history.exec();
}

// Told once per run; cleanups go on without the history.
void wndBrisklo::tellHistoryNotWritten(const QString &reason)
{
    //: %1 is the reason, such as the system's "Permission denied"
    const QString text =
        tr("The history of cleanups cannot be written (%1). Cleanups go on without it.")
            .arg(reason);
    if (canHideToTray())
        showTrayWarning(text);
    else
        ui->statusBar->showMessage(text);
}

void wndBrisklo::cleanupNewDrive(const CleanupTarget &target)
{
    CleanupJob job({target});
    job.setTrigger(CleanupRecord::Trigger::Automatic);
    if (runUnderProgress(job))
        reportNewDriveCleanup(job.targets());
}

void wndBrisklo::silentCleanupEnded(const QList<CleanupTarget> &targets, bool completed)
{
    if (completed)
        reportNewDriveCleanup(targets);
}

void wndBrisklo::reportNewDriveCleanup(const QList<CleanupTarget> &targets)
{
    // Read again: the user may have changed it while the cleanup ran.
    if (!AppSettings().silentAutoCleanup())
        showReport(targets);
    else
        tellFailures(targets.constFirst());
}

// A silent cleanup shows no report, so what it could not remove, or that it could not clean the
// drive at all, is told in a tray message.
void wndBrisklo::tellFailures(const CleanupTarget &target)
{
    const QString problem = ProblemText(target);
    if (problem.isEmpty())
        return;
    //: A tray message after a silent cleanup. %1 is the drive's folder, %2 its maker and model,
    //: %3 a whole sentence, such as "2 entries could not be removed or read (Permission
    //: denied)."
    showTrayWarning(tr("The cleanup of %1 [%2] was not complete. %3")
                        .arg(target.targetPath, ShownDeviceText(target.deviceInfo), problem));
}

// Paths and device names are outside text: shown as they are, never read as markup.
void wndBrisklo::showTrayWarning(const QString &text)
{
    trayIcon->showMessage(QStringLiteral("Brisklo"), notificationArea.messageBody(text),
                          QSystemTrayIcon::Warning);
}

void wndBrisklo::OnOptions()
{
    wndOptions options(this);
    options.exec();
}

void wndBrisklo::OnCheckForUpdates()
{
    ui->statusBar->showMessage(tr("Checking for updates"));
    updateClient.requestVersion();
}

void wndBrisklo::OnOnlineHelp()
{
    QDesktopServices::openUrl(HelpPageUrl("wndBrisklo"));
}

void wndBrisklo::OnAbout()
{
    wndAbout about(this);
    about.exec();
}

void wndBrisklo::OnVersionRead(bool bErr)
{
    ui->statusBar->clearMessage();
    ShowVersionAnswer(this, updateClient, bErr);
}
