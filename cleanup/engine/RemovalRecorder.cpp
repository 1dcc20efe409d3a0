#include "cleanup/engine/RemovalRecorder.h"

void RemovalRecorder::targetStarting(const CleanupTarget &target)
{
    const QByteArray prefix = target.walkPrefix();
    current = std::make_shared<RemovedEntries>(prefix.back());
    prefixLength = prefix.size();
}

void RemovalRecorder::removed(const QByteArray &path, RemovedKind kind, qint64 size)
{
    // Every path the walk tells lies below the target, so it starts with the target's path.
    current->append(path.constData() + prefixLength, std::size_t(path.size() - prefixLength), kind,
                    size);
}

void RemovalRecorder::targetFinished(const CleanupTarget &)
{
    finished.append(current);
    current.reset();
}

void RemovalRecorder::attachTo(QList<CleanupTarget> &targets) const
{
    for (qsizetype i = 0; i < finished.size() && i < targets.size(); ++i)
        targets[i].removedEntries = finished.at(i);
}
