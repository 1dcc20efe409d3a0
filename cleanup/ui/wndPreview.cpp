/*
 * Shows what a cleanup would remove and asks whether to go ahead. It removes nothing itself: the
 * answer is the dialog's result, accepted for "Clean up now" and rejected for Close, and acting on
 * it is up to the caller.
 */
#include "cleanup/ui/wndPreview.h"

#include "cleanup/ui/CleanupDetailsView.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

wndPreview::wndPreview(const QList<CleanupTarget> &targets, QWidget *parent)
    : QDialog(parent)
    , view(new CleanupDetailsView(this))
{
    setObjectName(QStringLiteral("wndPreview"));
    setWindowTitle(tr("Preview"));
    resize(640, 440);
    auto *heading = new QLabel(
        tr("Nothing has been removed yet. This is what the cleanup would remove:"), this);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *cleanButton =
        buttons->addButton(tr("Clean &up now"), QDialogButtonBox::AcceptRole);
    cleanButton->setObjectName(QStringLiteral("cleanButton"));
    cleanButton->setAccessibleDescription(tr("Remove the entries listed"));
    // Nothing is removed by a key press alone: Enter closes.
    cleanButton->setAutoDefault(false);
    buttons->addButton(QDialogButtonBox::Close)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    // The true marks a dry run: the view then describes its entries as ones that would be removed
    // and suggests a preview's file name.
    view->setTargets(targets, true);
}
