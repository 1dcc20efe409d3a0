/*
 * Renders the finished targets as HTML in a modal dialog; the caller fills the public targets list
 * before ShowReport(), because the text is built there, and the details button later reads the
 * same list.
 */
#include "cleanup/ui/wndResults.h"

#include "cleanup/report/CleanupReport.h"
#include "cleanup/ui/wndDetails.h"
#include "config/FormRichText.h"
#include "ui_wndResults.h"

wndResults::wndResults(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndRefreshResult>())
{
    ui->setupUi(this);
    FormRichText::makeHeading(*ui->label_8,
                              QStringLiteral(":/wndBrisklo/Resources/USBDrive32.png"));
    ui->textBrowser->setAccessibleName(tr("Cleanup report"));
    ui->textBrowser->setAccessibleDescription(
        tr("The figures of each drive and folder cleaned, as text"));
    ui->detailsButton->setAccessibleDescription(
        tr("List every entry removed and every one that could not be removed"));
    // The report opens on "Close", its default button, whatever the order the layout made the
    // widgets in.
    ui->cancelButton->setFocus();
    connect(ui->detailsButton, &QPushButton::clicked, this, &wndResults::OnDetails);
}

// Defaulted here rather than in the header: the unique_ptr needs the complete Ui::wndRefreshResult
// to delete it, and only the ui header included above gives that.
wndResults::~wndResults() = default;

int wndResults::ShowReport()
{
    ui->textBrowser->setHtml(CleanupReportHtml(targets));
    return exec();
}

void wndResults::OnDetails()
{
    wndDetails details(targets, this);
    details.exec();
}
