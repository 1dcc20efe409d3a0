#include "cleanup/wndProgress.h"

#include "ui_wndProgress.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

wndProgress::wndProgress(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndProgress>())
    , timer(new QTimer(this))
{
    ui->setupUi(this);
    // The bar creeps while the worker runs; it does not measure the work.
    ui->progressBar->setAccessibleName(tr("Cleanup progress"));
    ui->progressBar->setAccessibleDescription(
        tr("Fills while the cleanup runs; full when it has ended"));
    ui->cancelButton->setAccessibleDescription(tr("Stop the cleanup, after a question"));
    ui->labelStatus->installEventFilter(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &wndProgress::OnProgressUpdate);
    // Queued: finished() and the status texts are emitted on the worker thread.
    connect(&thread, &QThread::finished, this, &wndProgress::OnCleanupFinished);
    connect(&thread, &myCleanupThread::statusChanged, this, &wndProgress::showStatus);
}

wndProgress::~wndProgress()
{
    delete timer;
    thread.stop();
}

int wndProgress::StartCleanup(bool silent)
{
    thread.owner = this;
    if (silent)
        return runSilently();
    thread.start();
    progressValue = 0.0;
    timer->start();
    return exec();
}

int wndProgress::runSilently()
{
    // Nothing is shown, but the program stays responsive: the GUI thread handles its events
    // while it waits, however long the walk takes.
    QEventLoop waitForTheEnd;
    connect(&thread, &QThread::finished, &waitForTheEnd, &QEventLoop::quit);
    thread.start();
    waitForTheEnd.exec();
    // Only the application's end leaves the wait early (quitting ends every event loop): the
    // cleanup then stops as after an abort.
    return thread.isFinished() ? Accepted : Rejected;
}

void wndProgress::setDryRun(bool dryRun)
{
    thread.dryRun = dryRun;
    if (dryRun)
        setWindowTitle(tr("Preview"));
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

void wndProgress::OnCleanupFinished()
{
    // A tick still due must not take the full bar back.
    timer->stop();
    ui->progressBar->setValue(100);
    // The cleanup ran to its end while the user was being asked: nothing is left to abort.
    if (abortQuestion)
        abortQuestion->reject();
    accept();
}

void wndProgress::OnProgressUpdate()
{
    progressValue += (100 - progressValue) / 100;
    ui->progressBar->setValue(int(progressValue));
}

void wndProgress::reject()
{
    // Between the worker's end and OnCleanupFinished() there is nothing left to abort.
    if (!thread.isRunning())
        return;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Brisklo"),
                         tr("Are you sure you want to abort cleanup process?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    abortQuestion = &question;
    const int answer = question.exec();
    abortQuestion = nullptr;
    // A Yes that comes after the work has ended aborts nothing: the cleanup is complete and
    // its report follows.
    if (answer == QMessageBox::Yes && thread.isRunning())
        QDialog::reject();
}

void wndProgress::abortWithoutAsking()
{
    if (abortQuestion)
        abortQuestion->reject();
    if (thread.isRunning())
        QDialog::reject();
}
