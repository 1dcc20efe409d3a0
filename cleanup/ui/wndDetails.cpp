/*
 * Puts a CleanupDetailsView above a Close button and hands it the targets once, in the
 * constructor; choosing, listing and saving are left to the view.
 */
#include "cleanup/ui/wndDetails.h"

#include "cleanup/ui/CleanupDetailsView.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

wndDetails::wndDetails(const QList<CleanupTarget> &targets, QWidget *parent)
    : QDialog(parent)
    , view(new CleanupDetailsView(this))
{
    setObjectName(QStringLiteral("wndDetails"));
    setWindowTitle(tr("Cleanup details"));
    resize(640, 420);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so it arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view, 1);
    layout->addWidget(buttons);
    view->setTargets(targets);
}
