/*
 * Lets a test freeze another process, or its own worker thread, as it opens one folder. The
 * constructor marks the folder, holdOpening() answers events until the wanted one comes and keeps
 * that, and release() answers it and ends the watch.
 */
#include "tests/common/FanotifyGate.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/fanotify.h>
#include <unistd.h>

FanotifyGate::FanotifyGate(const QString &folder)
    : fd(::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY))
{
    // Without FAN_ONDIR, opening the folder itself would raise no event.
    if (fd >= 0 && ::fanotify_mark(fd, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD,
                                   QFile::encodeName(folder).constData()) != 0) {
        ::close(fd);
        fd = -1;
    }
}

FanotifyGate::~FanotifyGate()
{
    release();
}

bool FanotifyGate::holdOpening(pid_t process)
{
    pollfd ready{fd, POLLIN, 0};
    while (::poll(&ready, 1, 60000) == 1) {
        fanotify_event_metadata event;
        // The buffer fits one event, so each read takes exactly one.
        if (::read(fd, &event, sizeof event) != ssize_t(sizeof event))
            return false;
        if (event.pid == process) {
            held = event.fd;
            return true;
        }
        answer(event.fd);
    }
    return false;
}

void FanotifyGate::release()
{
    // Answering needs the group's descriptor, so it comes before closing that.
    if (held >= 0)
        answer(held);
    held = -1;
    // One opening only: later ones, the test's own among them, are never held.
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void FanotifyGate::answer(int eventFd) const
{
    const fanotify_response allow{eventFd, FAN_ALLOW};
    (void)::write(fd, &allow, sizeof allow);
    ::close(eventFd);
}
