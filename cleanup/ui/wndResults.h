#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QDialog>
#include <QList>
#include <memory>

namespace Ui {
class wndRefreshResult;
}

// "Drive refresh statistics": the report of a finished cleanup, one section per target, with
// its details a button away.
class wndResults : public QDialog
{
    Q_OBJECT

public:
    explicit wndResults(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~wndResults() override;

    // Shows the report of targets modally; the result is always QDialog::Rejected.
    int ShowReport();

    QList<CleanupTarget> targets;

private slots:
    // Every entry removed from the targets and every one that could not be.
    void OnDetails();

private:
    std::unique_ptr<Ui::wndRefreshResult> ui;
};
