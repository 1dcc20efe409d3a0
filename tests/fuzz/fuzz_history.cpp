// The history file, any bytes: the records read from it (damaged lines skipped), the same
// records written to a new file and read again, and a record appended after whatever the file
// ends with.
#include "FuzzCheck.h"

#include "cleanup/history/CleanupHistory.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString damagedFile;
QString rewrittenFile;

// Large enough that no input of a fuzz run passes them: nothing is trimmed away.
const HistoryLimits roomy{1000000, qint64(1) << 40, 10000};

// Records compared as the file keeps them.
QList<QByteArray> linesOf(const QList<CleanupRecord> &records)
{
    QList<QByteArray> lines;
    for (const CleanupRecord &record : records)
        lines.append(CleanupHistory::recordLine(record, roomy.entriesPerTarget));
    return lines;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

CleanupRecord newRecord()
{
    CleanupRecord record;
    record.started = QDateTime::fromMSecsSinceEpoch(1797410941123, Qt::UTC);
    record.finished = record.started.addSecs(2);
    record.targets.append(CleanupTarget::recorded("/media/ann/HOLIDAY/", "Folder", false));
    return record;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static QTemporaryDir folder;
    damagedFile = folder.filePath(QStringLiteral("damaged.jsonl"));
    rewrittenFile = folder.filePath(QStringLiteral("rewritten.jsonl"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzCheck(writeFile(damagedFile, fuzzBytes(data, size)), "the history file is written");
    const CleanupHistory damaged(damagedFile, roomy);
    const QList<QByteArray> read = linesOf(damaged.read());

    // Written as append() writes each record: its line and a line feed.
    fuzzCheck(writeFile(rewrittenFile, read.isEmpty() ? QByteArray() : read.join('\n') + '\n'),
              "the records read are written back");
    fuzzCheck(linesOf(CleanupHistory(rewrittenFile, roomy).read()) == read,
              "records written back read the same");

    // What a cleanup does after a crash tore the file's last line.
    const CleanupRecord appended = newRecord();
    fuzzCheck(damaged.append(appended), "a record is appended");
    QList<QByteArray> expected = read;
    expected.append(CleanupHistory::recordLine(appended, roomy.entriesPerTarget));
    fuzzCheck(linesOf(damaged.read()) == expected,
              "a record appended is read after the earlier ones, whatever the file ended with");
    return 0;
}
