#include "platform/Interruption.h"

#include <csignal>

namespace Interruption {

namespace {

std::atomic<std::atomic_bool *> stopFlag{nullptr};
volatile std::sig_atomic_t arrived = 0;

static_assert(std::atomic_bool::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<std::atomic_bool *>::is_always_lock_free, "read in a signal handler");

void onSignal(int)
{
    // Either signal after this one ends the program, not only the same one again. Setting
    // the default for a signal number that exists cannot fail.
    (void)::signal(SIGINT, SIG_DFL);
    (void)::signal(SIGTERM, SIG_DFL);
    arrived = 1;
    if (std::atomic_bool *stop = stopFlag.load())
        stop->store(true);
}

} // namespace

void stopOnInterruption(std::atomic_bool &stop)
{
    stopFlag = &stop;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarted, a write blocked on a full pipe still completes, so no listed line is cut.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool interrupted()
{
    return arrived != 0;
}

int interruptedExitStatus()
{
    return 128 + SIGINT;
}

} // namespace Interruption
