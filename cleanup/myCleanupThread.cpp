#include "cleanup/myCleanupThread.h"

#include "cleanup/CleanupWalk.h"
#include "cleanup/RuleMatcher.h"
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
    const RuleMatcher matcher(rules);
    CleanupWalk walk(matcher, stopRequested);

    // The list's length is read on every pass.
    for (qsizetype i = 0; i < owner->targets.size() && !stopRequested; ++i)
        cleanTarget(walk, i);
    // Keeps the progress dialog up long enough to be read, even for a quick cleanup.
    if (!stopRequested)
        QThread::sleep(1);
}

void myCleanupThread::cleanTarget(CleanupWalk &walk, qsizetype index)
{
    CleanupTarget target = owner->targets.at(index);

    emit statusChanged(statusText(target));

    const CleanupCounts counts = walk.clean(target.targetPath);
    filesRemoved = counts.filesRemoved;
    foldersRemoved = counts.foldersRemoved;
    spaceFreed = counts.spaceFreed;
    target.recordResults(counts);
    owner->targets[index] = target;
}
