#include "cleanup/myCleanupThread.h"

#include "cleanup/wndProgress.h"
#include "config/AppSettings.h"

namespace {

// Qt's "%ls" reads UTF-16 (QString::utf16()); the compiler's printf check expects wchar_t.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
QString statusText(const CleanupTarget &target)
{
    if (target.isDrive)
        return QString::asprintf("Cleaning up %ls %ls [%ls]", target.targetPath.utf16(),
                                 target.volumeLabel.utf16(), target.deviceInfo.utf16());
    return QString::asprintf("Cleaning up %ls    [%ls]", target.targetPath.utf16(),
                             target.deviceInfo.utf16());
}
#pragma GCC diagnostic pop

} // namespace

myCleanupThread::~myCleanupThread()
{
    stop();
}

void myCleanupThread::stop()
{
    stopRequested = true;
    wait();
}

void myCleanupThread::run()
{
    emit statusChanged(tr("Initializing cleanup"));
    // Read and compiled once: a rule change during a cleanup takes effect at the next one.
    rules = ReadCleanupRules();
    CleanupRun cleanup(rules, stopRequested);
    cleanup.setObserver(this);
    cleanup.clean(owner->targets);
    // Keeps the progress dialog up long enough to be read, even for a quick cleanup.
    if (!stopRequested)
        QThread::sleep(1);
}

void myCleanupThread::targetStarting(const CleanupTarget &target)
{
    emit statusChanged(statusText(target));
}
