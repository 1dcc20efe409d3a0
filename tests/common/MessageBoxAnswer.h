#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the next message box that a test's modal code opens: from construction on, it looks
// for an active QMessageBox every few milliseconds and presses the given button, once. The
// box's title and text are kept for checks.
class MessageBoxAnswer : public QObject
{
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button);

    bool answered() const { return wasAnswered; }
    QString title() const { return boxTitle; }
    QString text() const { return boxText; }
    QMessageBox::StandardButtons buttons() const { return boxButtons; }

private:
    void answerActiveBox();

    QMessageBox::StandardButton button;
    QTimer poll;
    bool wasAnswered = false;
    QString boxTitle;
    QString boxText;
    QMessageBox::StandardButtons boxButtons;
};
