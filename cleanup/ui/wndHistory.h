#pragma once

#include "cleanup/history/CleanupHistory.h"

#include <QDialog>
#include <QList>

class CleanupDetailsView;
class QFileSystemWatcher;
class QListWidget;
class QPushButton;
class QTimer;

// "History": every cleanup the program ran, newest first; the chosen one's details below.
// "Clear history" empties the history after a question. A cleanup that ends while the window is
// open (a drive cleaned on arrival) joins the list at once.
class wndHistory : public QDialog
{
    Q_OBJECT

public:
    explicit wndHistory(QWidget *parent = nullptr,
                        const CleanupHistory &history = CleanupHistory());

private slots:
    void OnRecordChosen(int row);
    void OnClearHistory();

private:
    // Lists the records again, the chosen one staying chosen; the newest when none was.
    void load();
    void watchFile();

    CleanupHistory history;
    QList<CleanupRecord> records; // newest first, as listed
    QListWidget *recordList;
    CleanupDetailsView *view;
    QPushButton *clearButton;
    QFileSystemWatcher *watcher;
    QTimer *reload; // one reading for a burst of changes
};

// How the history lists a cleanup: when it started, its targets and what it removed.
QString HistoryListText(const CleanupRecord &record);
