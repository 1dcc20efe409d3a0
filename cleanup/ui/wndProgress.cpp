#include "cleanup/ui/wndProgress.h"

#include "cleanup/job/CleanupJob.h"
#include "config/FormRichText.h"
#include "ui_wndProgress.h"

#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

wndProgress::wndProgress(CleanupJob &job, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , job(job)
    , ui(std::make_unique<Ui::wndProgress>())
    , timer(new QTimer(this))
    , holdTimer(new QTimer(this))
{
    ui->setupUi(this);
    FormRichText::makeHeading(*ui->label_8, QStringLiteral(":/wndBrisklo/Resources/cleanup.png"));
    // The bar creeps while the worker runs; it does not measure the work.
    ui->progressBar->setAccessibleName(tr("Cleanup progress"));
    ui->progressBar->setAccessibleDescription(
        tr("Fills while the cleanup runs; full when it has ended"));
    ui->cancelButton->setAccessibleDescription(tr("Stop the cleanup, after a question"));
    ui->labelStatus->installEventFilter(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &wndProgress::OnProgressUpdate);
    holdTimer->setSingleShot(true);
    holdTimer->setInterval(1000);
    connect(holdTimer, &QTimer::timeout, this, &wndProgress::OnCleanupFinished);
    connect(&job, &CleanupJob::statusChanged, this, &wndProgress::showStatus);
    connect(&job, &CleanupJob::finished, this, &wndProgress::jobFinished);
    if (job.isDryRun())
        setWindowTitle(tr("Preview"));
}

wndProgress::~wndProgress() = default;

int wndProgress::StartCleanup()
{
    job.start();
    progressValue = 0.0;
    timer->start();
    return exec();
}

void wndProgress::showStatus(const QString &text)
{
    status = text;
    elideStatus();
    // Tool tips take markup; a path is shown as it is.
    ui->labelStatus->setToolTip(Qt::convertFromPlainText(status, Qt::WhiteSpacePre));
    // A screen reader reads the whole path.
    ui->labelStatus->setAccessibleName(status);
}

void wndProgress::elideStatus()
{
    QLabel *label = ui->labelStatus;
    label->setText(
        label->fontMetrics().elidedText(status, Qt::ElideMiddle, label->contentsRect().width()));
}

bool wndProgress::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->labelStatus && event->type() == QEvent::Resize && !status.isEmpty())
        elideStatus();
    return QDialog::eventFilter(watched, event);
}

void wndProgress::jobFinished()
{
    // The cleanup ran to its end while the user was being asked: nothing is left to abort.
    if (abortQuestion)
        abortQuestion->reject();
    holdTimer->start();
}

void wndProgress::OnCleanupFinished()
{
    // A tick still due must not take the full bar back.
    timer->stop();
    ui->progressBar->setValue(100);
    accept();
}

void wndProgress::OnProgressUpdate()
{
    progressValue += (100 - progressValue) / 100;
    ui->progressBar->setValue(int(progressValue));
}

void wndProgress::reject()
{
    // Once the job has ended there is nothing left to abort; the dialog closes by itself.
    if (!job.isRunning())
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Brisklo"),
                         tr("Are you sure you want to abort cleanup process?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    abortQuestion = &question;
    const int answer = question.exec();
    abortQuestion = nullptr;
    // A Yes that comes after the work has ended aborts nothing: the cleanup is complete and
    // its report follows.
    if (answer == QMessageBox::Yes && job.isRunning()) {
        job.requestStop();
        QDialog::reject();
    }
}

void wndProgress::abortWithoutAsking()
{
    if (abortQuestion)
        abortQuestion->reject();
    if (job.isRunning()) {
        job.requestStop();
        QDialog::reject();
    }
}
