#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QDialog>
#include <QList>

class CleanupDetailsView;

// "Preview": what a cleanup would remove from its targets, found by a dry run, before anything
// is removed. "Clean up now" accepts the dialog; the caller then runs the cleanup.
class wndPreview : public QDialog
{
    Q_OBJECT

public:
    // targets: as the dry run left them, with the entries it would remove.
    explicit wndPreview(const QList<CleanupTarget> &targets, QWidget *parent = nullptr);

private:
    CleanupDetailsView *view;
};
