#pragma once

#include "cleanup/engine/CleanupRun.h"
#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/engine/RemovedEntries.h"

#include <QList>
#include <memory>

// Keeps what a cleanup run removes, target by target, with paths relative to their target.
// Told on the run's thread; its lists are handed to the targets at the end.
class RemovalRecorder : public CleanupObserver
{
public:
    void targetStarting(const CleanupTarget &target) override;
    void removed(const QByteArray &path, RemovedKind kind, qint64 size) override;
    void targetFinished(const CleanupTarget &target) override;

    // Gives each target that was cleaned, in order, what was removed from it.
    void attachTo(QList<CleanupTarget> &targets) const;

private:
    QList<std::shared_ptr<RemovedEntries>> finished;
    std::shared_ptr<RemovedEntries> current;
    qsizetype prefixLength = 0;
};
