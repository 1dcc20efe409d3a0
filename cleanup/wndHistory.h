#pragma once

#include "cleanup/CleanupHistory.h"

#include <QDialog>
#include <QList>

class CleanupDetailsView;
class QListWidget;
class QPushButton;

// "History": every cleanup the program ran, newest first; the chosen one's details below.
// "Clear history" empties the history after a question.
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
    void load();

    CleanupHistory history;
    QList<CleanupRecord> records; // newest first, as listed
    QListWidget *recordList;
    CleanupDetailsView *view;
    QPushButton *clearButton;
};

// How the history lists a cleanup: when it started, its targets and what it removed.
QString HistoryListText(const CleanupRecord &record);
