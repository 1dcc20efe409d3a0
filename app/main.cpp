#include "config/AppSettings.h"
#include "platform/SingleInstance.h"
#include "shell/wndBrisklo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SingleInstance instance(QStringLiteral("Tarnwick_BriskloSetup_app_mutex"));
    if (!instance.acquire())
        return 0;

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets the desktop find the installed entry and its icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("brisklo"));
    wndBrisklo window;
    AppSettings settings;
    // The window stays hidden only where the notification area can bring it back.
    const bool stayHidden =
        settings.runHidden() && !settings.firstRun() && QSystemTrayIcon::isSystemTrayAvailable();
    window.setVisible(!stayHidden);
    return app.exec();
}
