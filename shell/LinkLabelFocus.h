#pragma once

#include <QObject>

class QLabel;

// Tab into a label whose links the keyboard can reach lights its first link at once (Shift+Tab
// its last), as the same key reaches a button; Qt's labels would take the focus first and want
// a second press for the link. Works for every window of the program once installed.
class LinkLabelFocus : public QObject
{
public:
    // Installs the one filter on the running application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool leaveBackwards(QLabel *label);

    bool forwarding = false;
};
