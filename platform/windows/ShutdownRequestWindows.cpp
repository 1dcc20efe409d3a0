#include "platform/ShutdownRequest.h"
#include "platform/windows/HiddenWindow.h"

#include <QTimer>

// The installer finds the window by its class name (written in its script too) and posts
// WM_CLOSE to it; the signal follows from the event loop, so the
// window procedure returns at once and the window itself stays until its owner goes.
class ShutdownRequest::Listener
{
public:
    explicit Listener(ShutdownRequest *request)
        : window(L"Tarnwick_Brisklo_shutdown",
                 [this](UINT message, WPARAM, LPARAM, LRESULT *result) {
                     if (message != WM_CLOSE)
                         return false;
                     pending.start();
                     *result = 0;
                     return true;
                 })
    {
        pending.setSingleShot(true);
        pending.setInterval(0);
        QObject::connect(&pending, &QTimer::timeout, request, &ShutdownRequest::received);
    }

private:
    QTimer pending;
    HiddenWindow window;
};

ShutdownRequest::ShutdownRequest(QObject *parent)
    : QObject(parent)
    , listener(std::make_unique<Listener>(this))
{}

ShutdownRequest::~ShutdownRequest() = default;
