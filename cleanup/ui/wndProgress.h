#pragma once

#include <QDialog>
#include <memory>

class CleanupJob;
class QMessageBox;
class QTimer;

namespace Ui {
class wndProgress;
}

// "Refreshing USB Drive": the view of one cleanup job while it runs. It shows the job's status
// line and a bar that only creeps (it says nothing about the real progress), and asks before
// aborting. It stays up at least a second after the job's end, so a quick cleanup is seen.
class wndProgress : public QDialog
{
    Q_OBJECT

public:
    // What StartCleanup() returns.
    enum Result { Aborted = Rejected, Completed = Accepted };

    explicit wndProgress(CleanupJob &job, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~wndProgress() override;

    // Starts the job and shows the dialog until it has ended (Completed) or the user aborted it
    // (Aborted; the job may still be running, and stops when its owner ends it). Called once.
    int StartCleanup();

    // Shows a status text of the worker in "labelStatus": a long path gives way in the middle
    // to "…", so its start and its end stay readable; the tool tip holds the whole text.
    void showStatus(const QString &text);

public slots:
    void OnCleanupFinished();
    void OnProgressUpdate();
    // Cancel, Escape and the close button: asks before aborting a running cleanup. When the
    // cleanup ends while the question is open, the question goes away and the cleanup counts
    // as complete.
    void reject() override;
    // The program's shutdown: a running cleanup stops as after an abort, without asking.
    void abortWithoutAsking();

protected:
    // Fits the status text to the label again whenever the layout gives it a new width.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void jobFinished();
    void elideStatus();

    CleanupJob &job;
    std::unique_ptr<Ui::wndProgress> ui;
    QTimer *timer;
    QTimer *holdTimer; // the shortest time the dialog stays up after the job's end
    double progressValue = 0.0;
    QMessageBox *abortQuestion = nullptr; // while reject() asks
    QString status;                       // the worker's last status text, whole
};
