#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "drives/DriveInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class CleanupJob;

// The automatic cleanup of drives as they arrive. It compares the USB drives connected now with
// those seen before and, when the options say so, cleans each new one: silently, by a job that
// shows nothing, or by asking the window for a cleanup with its dialog and report.
//
// A silent cleanup leaves the program responsive, but no other cleanup starts while it runs: a
// command or drive comparison asked for meanwhile waits and runs when the silent cleanups have
// ended, in the order asked, once however often it was asked.
class AutoCleanup : public QObject
{
    Q_OBJECT

public:
    using DriveList = std::function<QList<DriveInfo>()>;

    // connectedDrives gives the USB drives connected now.
    explicit AutoCleanup(DriveList connectedDrives, QObject *parent = nullptr);
    // Stops a silent cleanup that still runs and waits for it.
    ~AutoCleanup() override;

    // Records the drives connected now without cleaning any of them.
    void recordConnectedDrives();
    // No further cleanup starts, as when the program ends.
    void stopStartingCleanups();

    // True while silent cleanups run: receiver's slot of that name is then called once they
    // have ended.
    bool postpones(QObject *receiver, const char *slot);
    bool silentCleanupRunning() const;

public slots:
    // Compares the drives connected now with those seen before: new ones are recorded and, when
    // the options say so, cleaned; vanished ones are forgotten, so a drive mounted again counts
    // as new.
    void compareDrives();

signals:
    // A new drive to clean with the progress dialog and the report.
    void visibleCleanupWanted(const CleanupTarget &target);
    // A silent cleanup has ended; its targets hold their figures.
    void silentCleanupEnded(const QList<CleanupTarget> &targets, bool completed);

private:
    struct Waiting
    {
        QPointer<QObject> receiver;
        QByteArray slot;
        bool operator==(const Waiting &other) const
        {
            return receiver == other.receiver && slot == other.slot;
        }
    };

    void clean(const DriveInfo &drive);
    void startNextSilentCleanup();
    void silentCleanupFinished(bool completed);
    void runWaiting();

    DriveList connectedDrives;
    QStringList knownDrives; // root paths of the USB drives already seen
    QList<CleanupTarget> silentQueue;
    std::unique_ptr<CleanupJob> silentJob;
    QList<Waiting> waiting;
    bool stopped = false;
};
