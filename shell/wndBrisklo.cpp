#include "shell/wndBrisklo.h"

#include "config/AppSettings.h"
#include "config/wndOptions.h"
#include "ui_wndBrisklo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>

wndBrisklo::wndBrisklo(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , ui(std::make_unique<Ui::wndBriskloClass>())
{
    ui->setupUi(this);
    connectForm();
    centreOnScreen();

    openAction = new QAction(tr("&Open"), this);
    connect(openAction, &QAction::triggered, this, &wndBrisklo::showUI);
    connect(ui->actionExit, &QAction::triggered, this, &wndBrisklo::shutdown);
    connect(ui->actionClose_to_tray, &QAction::triggered, this, &wndBrisklo::closeToTray);

    createTray();
    connect(trayIcon, &QSystemTrayIcon::activated, this, &wndBrisklo::iconActivated);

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
    trayMenu->addAction(ui->actionCustom_Cleanup);
    trayMenu->addSeparator();
    trayMenu->addAction(ui->actionAbout);
    trayMenu->addAction(ui->actionExit);
    trayMenu->setDefaultAction(openAction);

    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setContextMenu(trayMenu);
    trayIcon->setToolTip(QStringLiteral("Brisklo 1.0"));
    trayIcon->setIcon(QIcon(QStringLiteral(":/wndBrisklo/Resources/cleanup.png")));
    trayIcon->show();
}

bool wndBrisklo::canHideToTray() const
{
    return trayIcon->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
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
    trayIcon->hide();
    QApplication::setQuitOnLastWindowClosed(true);
    QCoreApplication::quit();
    close();
}

void wndBrisklo::showUI()
{
    setVisible(true);
}

void wndBrisklo::closeToTray()
{
    hideToTray();
}

void wndBrisklo::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        setVisible(true);
}

void wndBrisklo::OnCleanupDrive() {}

void wndBrisklo::OnCleanupAllDrives() {}

void wndBrisklo::OnCustomCleanup() {}

void wndBrisklo::OnOptions()
{
    wndOptions options(this);
    options.exec();
}

void wndBrisklo::OnCheckForUpdates() {}

void wndBrisklo::OnOnlineHelp() {}

void wndBrisklo::OnAbout() {}

void wndBrisklo::OnVersionRead(bool) {}
