#pragma once

// Facts about the terminal the program runs in.
namespace Terminal {

// True when the standard error stream goes to a terminal, where a live status line helps.
bool standardErrorIsTerminal();

} // namespace Terminal
