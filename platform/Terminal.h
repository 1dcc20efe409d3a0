#pragma once

#include <QByteArray>
#include <QList>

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

} // namespace Terminal
