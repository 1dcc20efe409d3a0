#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <optional>

// One cleanup as the history keeps it.
struct CleanupRecord
{
    // How the cleanup came to run.
    enum class Trigger {
        Unrecorded, // written before the history kept it
        User,       // a command of the user's
        Automatic,  // a drive cleaned on arrival, under the progress window and with its report
        Silent,     // a drive cleaned on arrival without a window
    };

    QDateTime started; // UTC
    QDateTime finished;
    bool completed = true; // false: stopped before its end
    QList<CleanupTarget> targets;
    Trigger trigger = Trigger::Unrecorded;
};

// How much the history keeps: the newest records within both bounds.
struct HistoryLimits
{
    int records = 1000;
    qint64 bytes = qint64{20} * 1024 * 1024;
    // Entries (removed, and not removed) kept per target; the rest of the removed are counted.
    qsizetype entriesPerTarget = 10000;
};

// The history of every cleanup the program ran: a file of JSON Lines, one record per cleanup,
// appended at the end of each cleanup and kept within bounds by dropping the oldest records.
// A torn last line (a crash or power loss while writing) and any line that is not a record
// of ours are skipped on reading. Safe to use from several threads at once.
class CleanupHistory
{
public:
    // The history file in the user's state folder.
    static QString defaultFilePath();

    explicit CleanupHistory(const QString &filePath = defaultFilePath(),
                            const HistoryLimits &limits = HistoryLimits());

    // Adds the record at the end. On failure, false with the system's reason in error.
    bool append(const CleanupRecord &record, QString *error = nullptr) const;
    // The records, oldest first.
    QList<CleanupRecord> read() const;
    // Removes every record. On failure, false with the system's reason in error.
    bool clear(QString *error = nullptr) const;

    QString filePath() const { return path; }

    // One record as one line of the file (without its line feed), and back.
    static QByteArray recordLine(const CleanupRecord &record, qsizetype entriesPerTarget);
    static std::optional<CleanupRecord> parseLine(const QByteArray &line);

private:
    bool trim(QString *error) const;
    QList<QByteArray> lastLines(qint64 size) const;

    QString path;
    HistoryLimits limits;
};

// Tells once per program run that the history could not be written; cleanups go on without
// it. The signal may come from any thread.
class HistoryWriteNotice : public QObject
{
    Q_OBJECT

public:
    static HistoryWriteNotice &instance();
    // Emits firstFailure the first time only.
    void report(const QString &reason);

signals:
    void firstFailure(const QString &reason);

private:
    HistoryWriteNotice() = default;
    std::atomic_bool told{false};
};
