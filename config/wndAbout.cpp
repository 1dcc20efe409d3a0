#include "config/wndAbout.h"

#include "config/VersionCheck.h"
#include "config/WebAddresses.h"
#include "ui_wndAbout.h"

#include <QApplication>
#include <QDesktopServices>

wndAbout::wndAbout(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndAbout>())
{
    ui->setupUi(this);
    // Version and date are the program's own facts, never translated.
    ui->labelVersion->setText(QStringLiteral("Version 1.0"));
    ui->labelDate->setText(QStringLiteral("07/05/2009"));

    connect(ui->btnHomepage, &QPushButton::clicked, this, &wndAbout::OnHomepage);
    connect(ui->btnSendFeedback, &QPushButton::clicked, this, &wndAbout::OnFeedback);
    connect(ui->btnCheckUpdates, &QPushButton::clicked, this, &wndAbout::OnCheckForUpdates);
    connect(ui->label_10, &QLabel::linkActivated, this, &wndAbout::OnHomepage);
    connect(&updateClient, &UpdateClient::done, this, &wndAbout::OnVersionRead);
}

wndAbout::~wndAbout()
{
    // The client outlives this body; an answer arriving now must not reach a dying dialog.
    disconnect(&updateClient, nullptr, this, nullptr);
    removeWaitCursor();
}

void wndAbout::OnHomepage()
{
    QDesktopServices::openUrl(HomePageUrl("wndAbout"));
}

void wndAbout::OnFeedback()
{
    QDesktopServices::openUrl(FeedbackPageUrl("wndAbout"));
}

void wndAbout::OnCheckForUpdates()
{
    if (!showsWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        showsWaitCursor = true;
    }
    updateClient.requestVersion();
}

void wndAbout::OnVersionRead(bool bErr)
{
    removeWaitCursor();
    ShowVersionAnswer(this, updateClient, bErr);
}

void wndAbout::removeWaitCursor()
{
    if (showsWaitCursor) {
        QApplication::restoreOverrideCursor();
        showsWaitCursor = false;
    }
}
