#include "config/wndAbout.h"

#include "BriskloVersion.h"
#include "config/FormRichText.h"
#include "config/VersionCheck.h"
#include "config/WebAddresses.h"
#include "ui_wndAbout.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>

QString ReleaseDateText(const QLocale &locale)
{
    // The program's own text is American English, month first: 5 July 2009.
    const QDate released(2009, 7, 5);
    if (locale.language() == QLocale::C ||
        (locale.language() == QLocale::English && locale.territory() == QLocale::UnitedStates))
        return QStringLiteral("07/05/2009");
    // The short form, but with the whole year: "05.07.09" could be read as another century.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(released, format);
}

wndAbout::wndAbout(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndAbout>())
{
    ui->setupUi(this);
    FormRichText::makeHeading(*ui->label_8, QStringLiteral(":/wndBrisklo/Resources/help.png"));
    ui->label_10->setFont(FormRichText::font());
    // Version and date are the program's own facts, never translated; the date is written as
    // the user's locale writes dates.
    ui->labelVersion->setText(QStringLiteral("Version %1").arg(QLatin1String(BriskloVersion)));
    ui->labelDate->setText(ReleaseDateText(QLocale()));
    describeForScreenReaders();

    connect(ui->btnHomepage, &QPushButton::clicked, this, &wndAbout::OnHomepage);
    connect(ui->btnSendFeedback, &QPushButton::clicked, this, &wndAbout::OnFeedback);
    connect(ui->btnCheckUpdates, &QPushButton::clicked, this, &wndAbout::OnCheckForUpdates);
    connect(ui->label_10, &QLabel::linkActivated, this, &wndAbout::OnHomepage);
    connect(&updateClient, &UpdateClient::done, this, &wndAbout::OnVersionRead);
}

// What a control's own text does not say, for screen readers.
void wndAbout::describeForScreenReaders()
{
    ui->label->setAccessibleName(tr("Brisklo logo"));
    ui->btnHomepage->setAccessibleDescription(tr("Open Brisklo's home page in the web browser"));
    ui->btnSendFeedback->setAccessibleDescription(
        tr("Open the page for your feedback in the web browser"));
    ui->btnCheckUpdates->setAccessibleDescription(
        tr("Ask Brisklo's web site whether a newer version exists"));
    ui->label_10->setAccessibleDescription(
        tr("The link opens Brisklo's home page in the web browser"));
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
