#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>

#include <memory>

// Facts about the terminal and the command line the program runs with.
namespace Terminal {

// True when the standard error stream goes to a terminal, where a live status line helps.
bool standardErrorIsTerminal();

// False when the program was started with its standard output closed: anything written there
// would be lost, or land in whatever file the program opens next.
bool standardOutputIsOpen();

// The program's arguments, the program's own name first, each in the system's form of a path
// (see FileTree): a name given on the command line reaches the file system byte for byte.
QList<QByteArray> commandLineArguments(int argc, char *argv[]);

enum class Stream { Output, Error };

// The device that shows the program's text (UTF-8) right when the stream is a console that
// would not: a Windows console, which is given UTF-16. nullptr otherwise (a file, a pipe, a
// Linux terminal), where the UTF-8 goes out as it is through the C stream.
std::unique_ptr<QIODevice> consoleDevice(Stream stream);

} // namespace Terminal
