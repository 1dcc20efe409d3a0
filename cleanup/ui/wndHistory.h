#pragma once

#include "cleanup/history/CleanupHistory.h"

#include <QDialog>
#include <QList>

class CleanupDetailsView;
class QFileSystemWatcher;
class QListWidget;
class QPushButton;
class QTimer;

// "History": every cleanup the program ran, newest first, each with how it came to run; the
// chosen one's details below. "Clear history" empties the history after a question. A cleanup
// that ends while the window is open (a drive cleaned on arrival) joins the list at once.
class wndHistory : public QDialog
{
    Q_OBJECT

public:
    // Opens on the cleanup that started at openOn, or on the newest when there is none.
    explicit wndHistory(QWidget *parent = nullptr, const CleanupHistory &history = CleanupHistory(),
                        const QDateTime &openOn = QDateTime());

private slots:
    void OnRecordChosen(int row);
    void OnClearHistory();

private:
    // Lists the records again, the chosen one staying chosen; the newest when none was.
    void load();
    void watchFile();

    CleanupHistory history;
    QList<CleanupRecord> records; // newest first, as listed
    QDateTime chosen;             // when the chosen cleanup started
    QListWidget *recordList;
    CleanupDetailsView *view;
    QPushButton *clearButton;
    QFileSystemWatcher *watcher;
    QTimer *reload; // one reading for a burst of changes
};

// How the history lists a cleanup: when it started, how it came to run, what it removed, what
// it could not, whether it was stopped, and its targets.
QString HistoryListText(const CleanupRecord &record);
