/*
 * Redraws one status line with a running count: start() shows it at once, removed() counts each
 * call but redraws only when 100 ms have passed, and finish() erases it.
 */
#include "cli/ProgressLine.h"

namespace {
constexpr qint64 refreshMilliseconds = 100;
// Erases to the line's end, so a shorter text leaves no tail.
const QString clearLine = QStringLiteral("\r\033[K");
} // namespace

ProgressLine::ProgressLine(QTextStream &stream, bool enabled)
    : stream(stream)
    , enabled(enabled)
{}

void ProgressLine::start(const QString &folder)
{
    target = folder;
    removedCount = 0;
    if (enabled)
        show();
}

void ProgressLine::removed()
{
    ++removedCount;
    if (enabled && sinceShown.elapsed() >= refreshMilliseconds)
        show();
}

void ProgressLine::finish()
{
    if (!enabled)
        return;
    stream << clearLine;
    stream.flush();
}

void ProgressLine::show()
{
    stream << clearLine << "Cleaning " << target << ": " << removedCount << " removed";
    stream.flush();
    sinceShown.start();
}
