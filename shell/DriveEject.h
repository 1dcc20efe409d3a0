#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "platform/Eject.h"

#include <QList>
#include <QObject>
#include <QThread>
#include <memory>

class QWidget;

// "Clean up and eject": after the cleanup, the drives cleaned are ejected on a worker thread, so
// the program stays usable while the system answers (within a moment, unless it asks the user
// for a password first). The user is told which drives can now be pulled out and what keeps the
// others. Each eject is a child of the window that tells it; it deletes itself once told.
class DriveEject : public QObject
{
    Q_OBJECT

public:
    // Starts ejecting the drive of each target.
    DriveEject(const QList<CleanupTarget> &targets, QWidget *window);
    // Waits for the system's answer: the worker is never left running.
    ~DriveEject() override;

    // True until the outcome is told: the drive is being ejected, or its outcome is waiting.
    bool holds(const QByteArray &rootPath) const;
    // Tells the outcome in one message as soon as the system has answered, then goes away.
    // Until called, the outcome waits (as it does while the cleanup's report is shown).
    void tellWhenEjected();

private:
    void tell();

    QWidget *window;
    QList<CleanupTarget> targets;
    QList<Eject::Outcome> outcomes; // written by the worker, read once it has finished
    std::unique_ptr<QThread> worker;
    bool ejected = false;
    bool tellWanted = false;
};
