#pragma once

#include <QObject>
#include <memory>

// Lets the program's installer and uninstaller ask the running copy to end, as "&Shutdown"
// does, before they replace or remove its files, and a second start ask it to show its window.
// On Windows the requests come to a hidden window of the class "Tarnwick_Brisklo_shutdown",
// which the installer finds by that name and sends WM_CLOSE; elsewhere packages replace files
// in use safely, no shutdown request comes, and the request to show comes through a local
// socket in the user's runtime folder.
class ShutdownRequest : public QObject
{
    Q_OBJECT

public:
    // Listens from construction to destruction, on the thread that created it, which runs a
    // Qt event loop.
    explicit ShutdownRequest(QObject *parent = nullptr);
    ~ShutdownRequest() override;

    // Asks the copy that listens to show its window; false when none could be reached.
    static bool askRunningCopyToShow();

signals:
    // Emitted from the event loop, never from inside the request's own message.
    void received();
    void showRequested();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};
