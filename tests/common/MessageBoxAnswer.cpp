/*
 * Polls by timer, because a modal box blocks its caller while its own event loop still runs
 * timers.
 */
#include "tests/common/MessageBoxAnswer.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxAnswer::MessageBoxAnswer(QMessageBox::StandardButton button)
    : button(button)
{
    connect(&poll, &QTimer::timeout, this, &MessageBoxAnswer::answerActiveBox);
    poll.start(10);
}

void MessageBoxAnswer::answerActiveBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box)
        return;
    // Stopping here makes the answer a single one; later boxes are left alone.
    poll.stop();
    wasAnswered = true;
    boxTitle = box->windowTitle();
    boxText = box->text();
    boxButtons = box->standardButtons();
    if (QAbstractButton *pressed = box->button(button))
        pressed->click();
    else
        box->reject();
}
