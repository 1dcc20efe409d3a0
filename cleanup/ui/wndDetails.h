#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QDialog>
#include <QList>

class CleanupDetailsView;

// "Cleanup details": every entry removed from the targets of a cleanup and every one that
// could not be, with "Save as text…".
class wndDetails : public QDialog
{
    Q_OBJECT

public:
    explicit wndDetails(const QList<CleanupTarget> &targets, QWidget *parent = nullptr);

private:
    CleanupDetailsView *view;
};
