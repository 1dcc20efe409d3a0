// Debian's package manager replaces the files of a running program safely: no shutdown request
// comes. A second start asks the running copy to show its window by connecting to its socket
// in the user's runtime folder, which only the user can reach; the connection is the whole
// request, and nothing is read from it.
#include "platform/ShutdownRequest.h"
#include "platform/linux/RuntimeFolder.h"

#include <QFile>
#include <QSocketNotifier>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Closed with the object.
class SocketHandle
{
public:
    explicit SocketHandle(int descriptor)
        : descriptor(descriptor)
    {}
    ~SocketHandle()
    {
        if (descriptor >= 0)
            close(descriptor);
    }
    SocketHandle(const SocketHandle &) = delete;
    SocketHandle &operator=(const SocketHandle &) = delete;

    const int descriptor;
};

// The socket's address; nothing when the runtime folder's path is too long for one.
std::optional<sockaddr_un> showAddress()
{
    const QByteArray path =
        QFile::encodeName(runtimeFilePath(QStringLiteral("Tarnwick_Brisklo_show.socket")));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

} // namespace

class ShutdownRequest::Listener
{
public:
    explicit Listener(ShutdownRequest *request)
        : server(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
        const std::optional<sockaddr_un> address = showAddress();
        if (server.descriptor < 0 || !address)
            return;
        // Only the copy that holds the single-instance claim listens: a socket left by a copy
        // that was killed is its own to replace.
        unlink(address->sun_path);
        if (bind(server.descriptor, reinterpret_cast<const sockaddr *>(&*address),
                 sizeof *address) != 0 ||
            listen(server.descriptor, 4) != 0)
            return;
        notifier.emplace(server.descriptor, QSocketNotifier::Read);
        QObject::connect(&*notifier, &QSocketNotifier::activated, request, [this, request] {
            bool asked = false;
            for (int connection;
                 (connection = accept4(server.descriptor, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                close(connection);
                asked = true;
            }
            if (asked)
                emit request->showRequested();
        });
    }

private:
    SocketHandle server;
    std::optional<QSocketNotifier> notifier;
};

ShutdownRequest::ShutdownRequest(QObject *parent)
    : QObject(parent)
    , listener(std::make_unique<Listener>(this))
{}

ShutdownRequest::~ShutdownRequest() = default;

bool ShutdownRequest::askRunningCopyToShow()
{
    const std::optional<sockaddr_un> address = showAddress();
    const SocketHandle client(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return address && client.descriptor >= 0 &&
           ::connect(client.descriptor, reinterpret_cast<const sockaddr *>(&*address),
                     sizeof *address) == 0;
}
