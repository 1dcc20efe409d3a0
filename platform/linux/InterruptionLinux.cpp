#include "platform/Interruption.h"

#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace Interruption {

namespace {

std::atomic<std::atomic_bool *> stopFlag{nullptr};
std::atomic_int arrived{0};

static_assert(std::atomic_bool::is_always_lock_free, "set from a signal handler");
static_assert(std::atomic<std::atomic_bool *>::is_always_lock_free, "read in a signal handler");
static_assert(std::atomic_int::is_always_lock_free, "counted in a signal handler");

void onSignal(int signal)
{
    // Counted here: two signals that came before either handler ran (SIGINT and SIGTERM both
    // pending) run both handlers, and the second still ends the program. Raised again with the
    // default action, it does so as the handler returns.
    if (arrived.fetch_add(1) > 0) {
        (void)::signal(signal, SIG_DFL);
        (void)::raise(signal);
        return;
    }
    if (std::atomic_bool *stop = stopFlag.load())
        stop->store(true);
    // Either signal after this one ends the program at once, not only the same one again.
    // Setting the default for a signal number that exists cannot fail.
    (void)::signal(SIGINT, SIG_DFL);
    (void)::signal(SIGTERM, SIG_DFL);
}

sigset_t interruptions()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// A thread whose only work is to take the interruptions. The program's own thread blocks them:
// waiting in a call that no signal interrupts (a reply of a slow FUSE file system), it would
// handle the first only when the call returns, and a second one of the same kind would merge
// into the first meanwhile. Here each is handled at once, and the second ends the program even
// during that call.
void startSignalThread()
{
    const sigset_t set = interruptions();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
        for (;;)
            ::pause();
    }).detach();
}

} // namespace

void stopOnInterruption(std::atomic_bool &stop)
{
    stopFlag = &stop;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Restarted, a call in a thread that takes a signal still completes.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    static const bool started = (startSignalThread(), true);
    (void)started;
}

bool interrupted()
{
    return arrived.load() != 0;
}

int interruptedExitStatus()
{
    return 128 + SIGINT;
}

} // namespace Interruption
