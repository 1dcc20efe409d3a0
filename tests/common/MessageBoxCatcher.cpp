/*
 * Polls by timer for the active modal box, since timers still run inside the box's own event loop,
 * and keeps polling for later ones.
 */
#include "tests/common/MessageBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxCatcher::MessageBoxCatcher()
{
    connect(&poll, &QTimer::timeout, this, &MessageBoxCatcher::closeActiveBox);
    poll.start(10);
}

void MessageBoxCatcher::closeActiveBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    QStringList buttons;
    QAbstractButton *pressed = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        buttons.append(button->text());
        if (!press.isEmpty() && button->text() == press)
            pressed = button;
    }
    // Recorded before anything is pressed, as the caller may destroy the box once it closes.
    boxes.append({box->icon(), box->windowTitle(), box->text(), box->detailedText(),
                  box->textFormat(), box->parentWidget(), buttons});
    if (pressed)
        pressed->click();
    else if (QAbstractButton *escape = box->escapeButton())
        escape->click();
    else
        box->reject();
}
