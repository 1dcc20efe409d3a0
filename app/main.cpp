#include "BriskloVersion.h"
#include "config/AppSettings.h"
#include "config/Translations.h"
#include "platform/ShutdownRequest.h"
#include "platform/SingleInstance.h"
#include "platform/WindowedProgramOutput.h"
#include "shell/wndBrisklo.h"

#include <QApplication>

#include <algorithm>
#include <cstring>

int main(int argc, char *argv[])
{
    // The one argument the program reads; answered before anything that needs a desktop or
    // the single-instance lock, so it works from any terminal while a copy runs.
    if (std::any_of(argv + 1, argv + argc,
                    [](const char *argument) { return std::strcmp(argument, "--version") == 0; })) {
        PrintFromWindowedProgram(QStringLiteral("brisklo %1\n").arg(BriskloVersion));
        return 0;
    }

    SingleInstance instance(QStringLiteral("Tarnwick_BriskloSetup_app_mutex"));
    if (!instance.acquire()) {
        // The running copy may live hidden in the notification area's overflow: it shows its
        // window, so that starting the program again is never answered with nothing.
        ShutdownRequest::askRunningCopyToShow();
        return 0;
    }

    QApplication app(argc, argv);
    const Translations translations;
    QApplication::setQuitOnLastWindowClosed(false);
    // The name desktops show for the program, e.g. as the title of its StatusNotifierItem (the
    // executable's name would be used otherwise), and the window class.
    QApplication::setApplicationName(QStringLiteral("Brisklo"));
    // Lets the desktop find the installed entry and its icon for our windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("brisklo"));
    // The installer and the uninstaller ask a running copy to end before touching its files,
    // even while the first Options dialog is shown from inside the window's construction.
    ShutdownRequest shutdownRequest;
    bool endedInConstruction = false;
    const QMetaObject::Connection duringConstruction =
        QObject::connect(&shutdownRequest, &ShutdownRequest::received, [&endedInConstruction] {
            endedInConstruction = true;
            // Ends the dialog's loop; quit() would wait for the application's own.
            QCoreApplication::exit(0);
        });
    wndBrisklo window;
    if (endedInConstruction)
        return 0;
    QObject::disconnect(duringConstruction);
    QObject::connect(&shutdownRequest, &ShutdownRequest::received, &window, &wndBrisklo::shutdown);
    QObject::connect(&shutdownRequest, &ShutdownRequest::showRequested, &window,
                     &wndBrisklo::bringToFront);
    AppSettings settings;
    // The window stays hidden only where the notification area can bring it back.
    const bool stayHidden =
        settings.runHidden() && !settings.firstRun() && QSystemTrayIcon::isSystemTrayAvailable();
    window.setVisible(!stayHidden);
    return app.exec();
}
