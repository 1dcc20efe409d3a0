/*
 * Answers questions about the standard streams with POSIX calls and hands on the argument bytes
 * undecoded.
 */
#include "platform/Terminal.h"

#include <fcntl.h>
#include <unistd.h>

namespace Terminal {

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

bool standardOutputIsOpen()
{
    // F_GETFD changes nothing and fails on a closed descriptor.
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

QList<QByteArray> commandLineArguments(int argc, char *argv[])
{
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

std::unique_ptr<QIODevice> consoleDevice(Stream)
{
    return nullptr;
}

} // namespace Terminal
