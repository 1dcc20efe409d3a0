#pragma once

#include <QWidget>
#include <memory>

// The drive discovery's windows, filled as a user sees them.

// The drive picker listing two sample drives, the first one ticked.
std::unique_ptr<QWidget> drivePickerWithTwoDrives(QWidget *parent);
