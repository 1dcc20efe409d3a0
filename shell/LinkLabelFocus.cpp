#include "shell/LinkLabelFocus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>

void LinkLabelFocus::install()
{
    static const QString name = QStringLiteral("LinkLabelFocus");
    if (qApp->findChild<QObject *>(name, Qt::FindDirectChildrenOnly))
        return;
    // A child of the application, so it goes with it.
    auto *filter = new LinkLabelFocus;
    filter->setObjectName(name);
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

// Qt's label keeps the focus on Shift+Tab when its text starts with a link; ours hold one link
// each, so Shift+Tab leaves for the previous control that takes the focus by Tab.
bool LinkLabelFocus::leaveBackwards(QLabel *label)
{
    for (QWidget *previous = label->previousInFocusChain(); previous != label;
         previous = previous->previousInFocusChain()) {
        if ((previous->focusPolicy() & Qt::TabFocus) && previous->isEnabled() &&
            previous->isVisible() && previous->window() == label->window()) {
            previous->setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool LinkLabelFocus::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (label && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Backtab &&
        (label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard))
        return leaveBackwards(label);
    if (event->type() != QEvent::FocusIn || forwarding)
        return false;
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    if (!label || !(label->textInteractionFlags() & Qt::LinksAccessibleByKeyboard) ||
        (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason))
        return false;
    // The label takes the focus first; the same key, given to it, then lights its link.
    forwarding = true;
    QCoreApplication::sendEvent(label, event);
    const bool forward = reason == Qt::TabFocusReason;
    QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(label, &key);
    forwarding = false;
    return true;
}
