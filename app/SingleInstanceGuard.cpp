#include "app/SingleInstanceGuard.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString lockPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("Tarnwick_BriskloSetup_app_mutex.lock"));
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard()
    : lock(lockPath())
{
    // A running copy holds its lock for days; only a vanished owner makes the lock stale.
    lock.setStaleLockTime(0);
}

bool SingleInstanceGuard::acquire()
{
    return lock.tryLock(0);
}
