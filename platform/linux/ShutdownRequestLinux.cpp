// Debian's package manager replaces the files of a running program safely: no request comes.
#include "platform/ShutdownRequest.h"

class ShutdownRequest::Listener
{};

ShutdownRequest::ShutdownRequest(QObject *parent)
    : QObject(parent)
{}

ShutdownRequest::~ShutdownRequest() = default;
