#pragma once

#include <QWidget>
#include <memory>

// The cleanup engine's windows, filled as a user sees them.

// The progress dialog part-way through a drive's cleanup.
std::unique_ptr<QWidget> progressMidCleanup(QWidget *parent);
// The report of a drive and a folder.
std::unique_ptr<QWidget> resultsOfDriveAndFolder(QWidget *parent);
// The details of a drive's cleanup, from the report's "Details…".
std::unique_ptr<QWidget> detailsOfADrive(QWidget *parent);
// The preview of a drive's cleanup, before anything is removed.
std::unique_ptr<QWidget> previewOfADrive(QWidget *parent);
// The history of three cleanups, one of them stopped.
std::unique_ptr<QWidget> historyOfThreeCleanups(QWidget *parent);
