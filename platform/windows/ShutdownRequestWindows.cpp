#include "platform/ShutdownRequest.h"
#include "platform/windows/HiddenWindow.h"

// The installer finds the window by its class name (written in its script too) and posts
// WM_CLOSE to it; the window itself stays until its owner goes.
class ShutdownRequest::Listener : public HiddenWindow
{
public:
    explicit Listener(ShutdownRequest *request)
        : HiddenWindow(
              L"Tarnwick_Brisklo_shutdown",
              [](UINT message, WPARAM, LPARAM) { return message == WM_CLOSE; },
              [request] { emit request->received(); })
    {}
};

ShutdownRequest::ShutdownRequest(QObject *parent)
    : QObject(parent)
    , listener(std::make_unique<Listener>(this))
{}

ShutdownRequest::~ShutdownRequest() = default;
