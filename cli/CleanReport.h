#pragma once

#include "cleanup/engine/CleanupTarget.h"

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

// Why a system folder was refused as a target.
QString systemFolderRefusal();

// The JSON report, written as the cleanup goes: one array with an object per target holding
// every field under its own name, and the problems as "errors": [{"path", "error"}]; a target
// that could not be opened or was refused has its figures at 0 and the reason as its one error.
// A target's object opens when the target starts. With the removed paths asked for, each goes
// into the object's "removed" list as it is removed, so that nothing waits for the end; the
// figures and errors follow, and close the object, when the target is finished.
class JsonWriter
{
public:
    JsonWriter(QTextStream &out, bool dryRun, bool listRemoved);

    void targetStarting(const CleanupTarget &target);
    void removed(const QByteArray &path);
    // Closes the target's object; one that never started (a stopped cleanup did not reach it)
    // is opened first, with nothing removed.
    void targetFinished(const CleanupTarget &target);
    // Ends the array.
    void finish();

private:
    void member(const char *key, const QJsonValue &value, const char *after = ",\n");

    QTextStream &out;
    const bool dryRun;
    const bool listRemoved;
    bool anyTarget = false;
    bool objectOpen = false;
    bool anyRemoved = false;
};

} // namespace CleanReport
