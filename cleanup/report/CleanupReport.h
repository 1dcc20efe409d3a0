#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QList>
#include <QString>

// The HTML of the results report: one section per target, in order, separated by "<hr>".
// Its labels are in the user's language and its sizes in the user's units (DisplaySize).
// Text values are escaped, so a path or label holding markup shows as typed.
QString CleanupReportHtml(const QList<CleanupTarget> &targets);

// "Not removed: N (the reason of the first)": what a report says of a target's failures.
QString NotRemovedText(const QList<CleanupProblem> &failures);

// What a report says of a target that was not cleaned completely: why it could not be cleaned
// at all, or NotRemovedText of its failures; empty for a target cleaned completely.
QString ProblemText(const CleanupTarget &target);
