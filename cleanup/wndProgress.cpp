#include "cleanup/wndProgress.h"

#include "ui_wndProgress.h"

#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>

wndProgress::wndProgress(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndProgress>())
    , timer(new QTimer(this))
{
    ui->setupUi(this);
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
    thread.start();
    progressValue = 0.0;
    if (silent) {
        while (!thread.isFinished())
            QThread::msleep(100);
        return Accepted;
    }
    timer->start();
    return exec();
}

void wndProgress::setDryRun(bool dryRun)
{
    thread.dryRun = dryRun;
    if (dryRun)
        setWindowTitle(tr("Preview"));
}

void wndProgress::showStatus(const QString &status)
{
    QLabel *label = ui->labelStatus;
    label->setText(
        label->fontMetrics().elidedText(status, Qt::ElideMiddle, label->contentsRect().width()));
    // Tool tips take markup; a path is shown as it is.
    label->setToolTip(Qt::convertFromPlainText(status, Qt::WhiteSpacePre));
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
    // Between the worker's end and OnCleanupFinished() there is nothing left to abort.
    if (!thread.isRunning())
        return;
    const auto answer = QMessageBox::question(
        this, QStringLiteral("Brisklo"), tr("Are you sure you want to abort cleanup process?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        QDialog::reject();
}
