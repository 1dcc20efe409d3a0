#pragma once

#include "cleanup/CleanupTarget.h"
#include "cleanup/myCleanupThread.h"

#include <QDialog>
#include <QList>
#include <memory>

class QMessageBox;
class QTimer;

namespace Ui {
class wndProgress;
}

// "Refreshing USB Drive": runs one cleanup on its own worker and shows that work goes on.
// The bar only creeps; it says nothing about the real progress.
class wndProgress : public QDialog
{
    Q_OBJECT

public:
    explicit wndProgress(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    // Stops a worker that is still running (after an abort) and waits for it, so it never
    // outlives targets.
    ~wndProgress() override;

    // Cleans targets; 1 when the cleanup ran to its end, 0 when the user aborted it. Silent:
    // returns at the end without showing anything, handling the thread's events meanwhile
    // (0 when the application quits first). Called once.
    int StartCleanup(bool silent);
    // Before StartCleanup: only find what the cleanup would remove (a preview); nothing is
    // removed and the history is left as it is.
    void setDryRun(bool dryRun);

    // Shows a status text of the worker in "labelStatus": a long path gives way in the middle
    // to "…", so its start and its end stay readable; the tool tip holds the whole text.
    void showStatus(const QString &text);

    QList<CleanupTarget> targets;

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
    int runSilently();
    void elideStatus();

    myCleanupThread thread;
    std::unique_ptr<Ui::wndProgress> ui;
    QTimer *timer;
    double progressValue = 0.0;
    QMessageBox *abortQuestion = nullptr; // while reject() asks
    QString status;                       // the worker's last status text, whole
};
