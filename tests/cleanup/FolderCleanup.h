#pragma once

#include "cleanup/engine/CleanupRun.h"

#include <QByteArrayList>

// Cleans one folder with the rules as brisklo-clean does and returns its target; every path
// removed goes into removed, in the run's order.
inline CleanupTarget cleanFolder(const QString &folder, const QStringList &rules,
                                 QByteArrayList &removed)
{
    class Recorder : public CleanupObserver
    {
    public:
        explicit Recorder(QByteArrayList &paths)
            : paths(paths)
        {}
        void removed(const QByteArray &path, RemovedKind, qint64) override { paths.append(path); }

    private:
        QByteArrayList &paths;
    };
    Recorder recorder(removed);
    QList<CleanupTarget> targets{CleanupTarget::folder(folder)};
    const std::atomic_bool stop{false};
    CleanupRun run(rules, stop);
    run.setObserver(&recorder);
    run.clean(targets);
    return targets[0];
}
