#pragma once

#include <QWidget>
#include <memory>

// The cleanup engine's windows, filled as a user sees them.

// The progress dialog part-way through a drive's cleanup.
std::unique_ptr<QWidget> progressMidCleanup(QWidget *parent);
// The report of a drive and a folder.
std::unique_ptr<QWidget> resultsOfDriveAndFolder(QWidget *parent);
