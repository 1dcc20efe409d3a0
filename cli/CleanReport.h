#pragma once

#include "cleanup/CleanupTarget.h"
#include "platform/Eject.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The figures of cleaned targets as brisklo-clean prints them. Paths appear in their printed form
// (see PrintedPath) in the text and in the JSON alike, so that each names exactly one entry;
// labels and device texts are escaped in the text.
namespace CleanReport {

// The report's figures as lines of text: a drive's with its device, label and free space. A
// dry run's figures say what would be removed.
QString text(const CleanupTarget &target, bool dryRun);

// Why a system folder was refused as a target.
QString systemFolderRefusal();

// One JSON array with an object per target holding every field under its own name, and the
// problems as "errors": [{"path", "error"}]; a target that could not be opened or was refused
// has its figures at 0 and the reason as its one error. With removed given (one list per target),
// each object also holds its removed paths as "removed"; with ejections given (one per target),
// whether it was ejected as "ejected" and why not as "ejectFailure" (empty when it was).
QByteArray json(const QList<CleanupTarget> &targets, bool dryRun,
                const QList<QStringList> *removed = nullptr,
                const QList<Eject::Outcome> *ejections = nullptr);

} // namespace CleanReport
