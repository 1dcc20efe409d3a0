/*
 * The first Ctrl+C or Ctrl+Break sets the caller's stop flag and the process runs on; a later one
 * goes to the next handler, by default the one that ends the process.
 */
#include "platform/Interruption.h"

#include "platform/windows/ConsoleControl.h"

namespace {
std::atomic<std::atomic_bool *> stopFlag{nullptr};
std::atomic_bool arrived{false};
} // namespace

// Windows calls this on a thread of its own.
BOOL WINAPI handleConsoleControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (arrived.exchange(true))
        return FALSE;
    if (std::atomic_bool *stop = stopFlag.load())
        stop->store(true);
    return TRUE;
}

namespace Interruption {

void stopOnInterruption(std::atomic_bool &stop)
{
    // Stored before the handler is registered, so the first event finds it; only the address is
    // kept, so stop must outlive its use.
    stopFlag = &stop;
    SetConsoleCtrlHandler(handleConsoleControl, TRUE);
}

bool interrupted()
{
    return arrived;
}

int interruptedExitStatus()
{
    return int(STATUS_CONTROL_C_EXIT);
}

} // namespace Interruption
