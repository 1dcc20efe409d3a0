#pragma once

#include "cleanup/CleanupTarget.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The figures of cleaned targets as brisklo-clean prints them.
namespace CleanReport {

// The report's figures as lines of text: a drive's with its device, label and free space.
QString text(const CleanupTarget &target);

// One JSON array with an object per target holding every field under its own name.
QByteArray json(const QList<CleanupTarget> &targets);

} // namespace CleanReport
