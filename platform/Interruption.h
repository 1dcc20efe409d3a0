#pragma once

#include <atomic>

// The user's request to stop a console program (Ctrl-C and Ctrl-Break on Windows, SIGINT and
// SIGTERM on Linux), turned into a flag the program checks, so that a run ends in order and
// tells what it did instead of being killed halfway.
namespace Interruption {

// From now on the first interruption sets stop instead of ending the program; a second one
// ends it as usual, so a run that does not stop can still be killed, even while the program
// waits in a call that no signal interrupts (a slow medium's reply). stop must live as long as
// the program. On Linux the calling thread, and the threads it starts afterwards, block the
// interruptions: a thread of their own takes them.
void stopOnInterruption(std::atomic_bool &stop);

// True once an interruption has arrived.
bool interrupted();

// The exit status of an interrupted run: 130 (128 + SIGINT, what shells give) on Linux;
// STATUS_CONTROL_C_EXIT (0xC000013A, -1073741510 in %ERRORLEVEL%) on Windows, what a console
// program ended by Ctrl-C returns there.
int interruptedExitStatus();

} // namespace Interruption
