#pragma once

#include <QList>
#include <QMessageBox>
#include <QTimer>

// While it exists, every message box that becomes the active modal window is recorded and
// closed as if the user pressed Escape, or pressed the button whose text is in press, so code
// that runs a modal box can run in a test.
class MessageBoxCatcher : public QObject
{
public:
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QString detailedText;
        Qt::TextFormat textFormat;
        QWidget *parent;
        QStringList buttons; // their texts, Alt letters and all
    };

    MessageBoxCatcher();

    QList<Box> boxes;
    QString press;

private:
    void closeActiveBox();

    QTimer poll;
};
