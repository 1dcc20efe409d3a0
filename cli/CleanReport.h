#pragma once

#include "cleanup/engine/CleanupTarget.h"
#include "platform/Eject.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QTextStream>

// The figures of cleaned targets as brisklo-clean prints them. Paths appear in their printed form
// (see PrintedPath) in the text and in the JSON alike, so that each names exactly one entry;
// labels and device texts are escaped in the text.
namespace CleanReport {

// The report's figures as lines of text: a drive's with its device, label and free space. A
// dry run's figures say what would be removed.
QString text(const CleanupTarget &target, bool dryRun);

// Why a target was refused as a system folder, or as one that may lie inside one.
QString systemFolderRefusal(const CleanupTarget &target);

// The JSON report, written as the cleanup goes: one array with an object per target holding
// every field under its own name, and the problems as "errors": [{"path", "error"}]; a target
// that could not be opened or was refused has its figures at 0 and the reason as its one error.
// A target's object opens when the target starts. With the removed paths asked for, each goes
// into the object's "removed" list as it is removed, so that nothing waits for the end; the
// figures and errors follow, and close the object, when the target is finished. With --eject,
// each object also says whether its drive was ejected as "ejected" and why not as
// "ejectFailure" (empty when it was); as that is known only once every drive is clean, the
// objects are then held until the end.
class JsonWriter
{
public:
    JsonWriter(QTextStream &out, bool dryRun, bool listRemoved, bool ejecting);

    void targetStarting(const CleanupTarget &target);
    void removed(const QByteArray &path);
    // Closes the target's object; one that never started (a stopped cleanup did not reach it)
    // is opened first, with nothing removed.
    void targetFinished(const CleanupTarget &target);
    // Ends the array; when ejecting, after the objects held with each one's outcome (one per
    // target; none when the cleanup was stopped).
    void finish(const QList<Eject::Outcome> &ejections);

private:
    void member(const char *key, const QJsonValue &value, const char *after = ",\n");
    QTextStream &sink() { return holding ? heldOut : out; }

    QTextStream &out;
    const bool dryRun;
    const bool listRemoved;
    bool holding;       // while ejecting, until the end
    QString heldObject; // the object being written while holding
    QTextStream heldOut{&heldObject};
    QStringList heldObjects; // each without its closing brace
    bool anyTarget = false;
    bool objectOpen = false;
    bool anyRemoved = false;
};

} // namespace CleanReport
