#include "platform/ShutdownRequest.h"
#include "platform/windows/HiddenWindow.h"

#include <memory>
#include <utility>

namespace {

const wchar_t requestWindowClass[] = L"Tarnwick_Brisklo_shutdown";
// Private to the window class, as WM_APP messages are.
constexpr UINT showMessage = WM_APP + 1;

} // namespace

// The installer finds the window by its class name (written in its script too) and posts
// WM_CLOSE to it; a second start posts the show message. The window itself stays until its
// owner goes.
class ShutdownRequest::Listener : public HiddenWindow
{
public:
    explicit Listener(ShutdownRequest *request)
        : Listener(request, std::make_shared<Asked>())
    {}

private:
    // What came since the last call from the event loop; the window takes messages from its
    // creation on.
    struct Asked
    {
        bool shutdown = false;
        bool show = false;
    };

    Listener(ShutdownRequest *request, const std::shared_ptr<Asked> &asked)
        : HiddenWindow(
              requestWindowClass,
              [asked](UINT message, WPARAM, LPARAM) {
                  asked->shutdown = asked->shutdown || message == WM_CLOSE;
                  asked->show = asked->show || message == showMessage;
                  return message == WM_CLOSE || message == showMessage;
              },
              [asked, request] {
                  if (std::exchange(asked->show, false))
                      emit request->showRequested();
                  if (std::exchange(asked->shutdown, false))
                      emit request->received();
              })
    {}
};

ShutdownRequest::ShutdownRequest(QObject *parent)
    : QObject(parent)
    , listener(std::make_unique<Listener>(this))
{}

ShutdownRequest::~ShutdownRequest() = default;

bool ShutdownRequest::askRunningCopyToShow()
{
    const HWND window = FindWindowW(requestWindowClass, nullptr);
    if (!window)
        return false;
    // Windows lets a program take the foreground only when the one that has it allows it.
    DWORD owner = 0;
    if (GetWindowThreadProcessId(window, &owner))
        AllowSetForegroundWindow(owner);
    return PostMessageW(window, showMessage, 0, 0);
}
