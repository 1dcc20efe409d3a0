#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

// A status line on a terminal, rewritten in place at most ten times a second while a
// target is cleaned. Shows nothing when disabled.
class ProgressLine
{
public:
    ProgressLine(QTextStream &stream, bool enabled);

    bool isEnabled() const { return enabled; }
    void start(const QString &target);
    void removed();
    // Clears the line before other output follows.
    void finish();

private:
    void show();

    QTextStream &stream;
    const bool enabled;
    QString target;
    qint64 removedCount = 0;
    QElapsedTimer sinceShown;
};
