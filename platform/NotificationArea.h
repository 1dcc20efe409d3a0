#pragma once

#include <QObject>
#include <memory>

// What the system can tell about the desktop's notification area beyond Qt's own test: on
// Linux desktops that show tray icons as StatusNotifierItems, whether the watcher service on
// the session bus is there, and whether the notification server reads markup in a message.
// Elsewhere it knows nothing and reports a notification area that never goes away.
class NotificationArea : public QObject
{
    Q_OBJECT

public:
    explicit NotificationArea(QObject *parent = nullptr);
    ~NotificationArea() override;

    // True when tray icons are StatusNotifierItems, which a host opens with one click
    // (Activate) where an XEmbed tray sends a double click.
    bool showsStatusNotifierItems() const;
    // True once the notification area went away and did not come back within a few seconds
    // (a desktop shell that restarts comes back sooner); false again when it returns.
    bool isGone() const;
    // The body to hand to QSystemTrayIcon::showMessage so that plainText shows as it is:
    // escaped when Qt sends it to a notification server that reads markup in a message's body
    // (a file or device name such as "<b>" would turn into markup there), unchanged elsewhere.
    QString messageBody(const QString &plainText) const;

signals:
    // The notification area went away for good: nothing shows our icon any more.
    void gone();

private:
    class Watch;
    std::unique_ptr<Watch> watch;
};
