#pragma once

#include <QString>

// Prints the answer of a windowed program to a command-line question (--version) where the
// user who asked sees it: standard output when there is one (a terminal, a pipe, a file),
// else the console of the program that started it. Windows gives a GUI program neither, so
// there the answer goes to the parent's console (cmd, PowerShell), as UTF-16; cmd does not
// wait for a GUI program, so its prompt may come first.
void PrintFromWindowedProgram(const QString &text);
