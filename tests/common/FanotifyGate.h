#pragma once

#include <QString>
#include <sys/types.h>

// Holds the first opening of a folder by one process until release(), through a permission
// event of fanotify (CAP_SYS_ADMIN only), so a test can act while a cleanup is surely under
// way. Once released, the gate holds nothing more.
class FanotifyGate
{
public:
    explicit FanotifyGate(const QString &folder);
    ~FanotifyGate();
    FanotifyGate(const FanotifyGate &) = delete;
    FanotifyGate &operator=(const FanotifyGate &) = delete;

    // False where fanotify is not allowed: the test then skips.
    bool isSet() const { return fd >= 0; }

    // Waits until process opens the folder and holds it there; other openings go on. Any thread
    // of process counts, so a test can hold its own worker thread.
    bool holdOpening(pid_t process);
    // Lets the held opening go on, and every later one.
    void release();

private:
    void answer(int eventFd) const;

    int fd;
    int held = -1;
};
