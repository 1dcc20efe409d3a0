#pragma once

#include "cleanup/CleanupTarget.h"
#include "cleanup/RemovedEntries.h"

#include <QList>
#include <memory>

// Keeps what a cleanup run removes, target by target, with paths relative to their target.
// Fed by a CleanupObserver on the run's thread; its lists are handed to the targets at the end.
class RemovalRecorder
{
public:
    void targetStarting(const CleanupTarget &target);
    void removed(const QByteArray &path, RemovedKind kind, qint64 size);
    void targetFinished();

    // Gives each target that was cleaned, in order, what was removed from it.
    void attachTo(QList<CleanupTarget> &targets) const;

private:
    QList<std::shared_ptr<RemovedEntries>> finished;
    std::shared_ptr<RemovedEntries> current;
    qsizetype prefixLength = 0;
};
