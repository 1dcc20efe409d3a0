#pragma once

#include <QObject>
#include <memory>

// Lets the program's installer and uninstaller ask the running copy to end, as "&Shutdown"
// does, before they replace or remove its files. On Windows the request comes to a hidden
// window of the class "Tarnwick_Brisklo_shutdown", which the installer finds by that name and
// sends WM_CLOSE. Elsewhere packages replace files in use safely, and no request comes.
class ShutdownRequest : public QObject
{
    Q_OBJECT

public:
    // Listens from construction to destruction, on the thread that created it, which runs a
    // Qt event loop.
    explicit ShutdownRequest(QObject *parent = nullptr);
    ~ShutdownRequest() override;

signals:
    // Emitted from the event loop, never from inside the request's own message.
    void received();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};
