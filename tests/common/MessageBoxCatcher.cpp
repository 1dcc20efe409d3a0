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
    boxes.append({box->icon(), box->windowTitle(), box->text(), box->detailedText(),
                  box->textFormat(), box->parentWidget()});
    if (QAbstractButton *escape = box->escapeButton())
        escape->click();
    else
        box->reject();
}
