/*
 * Finds the processes that hold a device by walking the numbered folders of /proc. The links to
 * each process's working folder, root folder and open descriptors are followed, and the device
 * number of what they lead to is compared with the wanted one. Matches are sorted by number and
 * only then named.
 */
#include "platform/linux/ProcessesUsing.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <sys/stat.h>

namespace {

bool isOn(const QString &path, quint64 device)
{
    struct stat status
    {};
    // stat follows the link, so st_dev belongs to the target's file system. A failed call, as for
    // a process that has just ended, counts as no match.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == device;
}

bool uses(const QString &process, quint64 device)
{
    if (isOn(process + QStringLiteral("/cwd"), device) ||
        isOn(process + QStringLiteral("/root"), device))
        return true;
    const QDir files(process + QStringLiteral("/fd"));
    const QStringList descriptors =
        files.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(descriptors.cbegin(), descriptors.cend(),
                       [&](const QString &fd) { return isOn(files.filePath(fd), device); });
}

QString nameOf(const QString &process)
{
    QFile comm(process + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromUtf8(comm.readAll()).trimmed();
}

} // namespace

namespace ProcessesUsing {

QStringList device(quint64 device)
{
    QList<qint64> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (isNumber && uses(QStringLiteral("/proc/") + entry, device))
            pids.append(pid);
    }
    // Sorted as numbers, 9 comes before 10; as folder names, "10" would come first.
    std::sort(pids.begin(), pids.end());
    QStringList holders;
    for (const qint64 pid : std::as_const(pids))
        holders.append(
            QStringLiteral("%1 (%2)").arg(nameOf(QStringLiteral("/proc/%1").arg(pid))).arg(pid));
    return holders;
}

} // namespace ProcessesUsing
