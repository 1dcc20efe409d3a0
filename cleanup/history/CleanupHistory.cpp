#include "cleanup/history/CleanupHistory.h"

#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/engine/SaturatingSum.h"
#include "cleanup/text/PrintedPath.h"
#include "cleanup/text/SafeText.h"
#include "platform/StateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace {

const QLatin1String formatName("brisklo-history");
// Version 2 writes paths as the program shows them (PrintedPath): on Windows with single
// separators, where version 1 escaped each "\" as on Linux.
constexpr int formatVersion = 2;

using PathReader = std::optional<QByteArray> (*)(const QString &);

// A record that names no version of ours is read as the first was written.
PathReader pathReaderOf(const QJsonObject &record)
{
    if (record.value(QLatin1String("version")).toInt() == formatVersion)
        return &PrintedPath::from;
    return &SafeText::unescaped;
}

// Every history file of the process: appends, trims, reads and clears never interleave, even
// when two cleanups end at once.
QMutex fileLock;

// The words the file gives the values of an enum, paired with them here rather than by their
// order, so that the file's format does not follow the enum's.
template<class Value>
struct Word
{
    Value value;
    const char *word;
};

template<class Value, std::size_t Count>
std::optional<QString> wordOf(const Word<Value> (&words)[Count], Value value)
{
    for (const Word<Value> &entry : words) {
        if (entry.value == value)
            return QLatin1String(entry.word);
    }
    return std::nullopt;
}

template<class Value, std::size_t Count>
std::optional<Value> valueOf(const Word<Value> (&words)[Count], const QString &word)
{
    for (const Word<Value> &entry : words) {
        if (word == QLatin1String(entry.word))
            return entry.value;
    }
    return std::nullopt;
}

// A word this version does not know is a target not started.
constexpr Word<CleanupTarget::Outcome> outcomeWords[] = {
    {CleanupTarget::Outcome::Pending, "not-started"},
    {CleanupTarget::Outcome::Cleaned, "cleaned"},
    {CleanupTarget::Outcome::CouldNotOpen, "could-not-open"},
    {CleanupTarget::Outcome::Protected, "protected"},
};

// A record without one, or with one this version does not know, was written before the history
// kept it.
constexpr Word<CleanupRecord::Trigger> triggerWords[] = {
    {CleanupRecord::Trigger::User, "user"},
    {CleanupRecord::Trigger::Automatic, "automatic"},
    {CleanupRecord::Trigger::Silent, "silent"},
};

QJsonArray problemsJson(const QList<CleanupProblem> &problems, qsizetype limit)
{
    QJsonArray array;
    for (qsizetype i = 0; i < problems.size() && i < limit; ++i) {
        const CleanupProblem &problem = problems.at(i);
        array.append(QJsonObject{{QLatin1String("path"), PrintedPath::of(problem.path)},
                                 {QLatin1String("reason"), problem.reason},
                                 {QLatin1String("reading"), problem.reading}});
    }
    return array;
}

QList<CleanupProblem> problemsFromJson(const QJsonArray &array, PathReader pathFrom)
{
    QList<CleanupProblem> problems;
    for (const QJsonValue value : array) {
        const QJsonObject object = value.toObject();
        const auto path = pathFrom(object.value(QLatin1String("path")).toString());
        if (path && !path->isEmpty())
            problems.append({*path, object.value(QLatin1String("reason")).toString(),
                             object.value(QLatin1String("reading")).toBool()});
    }
    return problems;
}

QJsonObject removedJson(const RemovedEntries *entries, qsizetype limit)
{
    QJsonArray list;
    qint64 leftOut = 0;
    if (entries) {
        const qsizetype kept = std::min(entries->count(), limit);
        for (qsizetype i = 0; i < kept; ++i) {
            const bool folder = entries->kind(i) == RemovedKind::Folder;
            list.append(QJsonArray{PrintedPath::of(entries->path(i)), entries->size(i),
                                   folder ? QLatin1String("folder") : QLatin1String("file")});
        }
        // A count read from a damaged file may be anything: it stays at the largest there is.
        leftOut = saturatingSum(entries->leftOut, entries->count() - kept);
    }
    return {{QLatin1String("removed"), list}, {QLatin1String("removedLeftOut"), leftOut}};
}

std::shared_ptr<RemovedEntries> removedFromJson(const QJsonObject &object, char separator,
                                                PathReader pathFrom)
{
    auto entries = std::make_shared<RemovedEntries>(separator);
    for (const QJsonValue value : object.value(QLatin1String("removed")).toArray()) {
        const QJsonArray entry = value.toArray();
        const auto path = pathFrom(entry.at(0).toString());
        if (!path || path->isEmpty())
            continue;
        const bool folder = entry.at(2).toString() == QLatin1String("folder");
        entries->append(*path, folder ? RemovedKind::Folder : RemovedKind::File,
                        std::max<qint64>(0, entry.at(1).toInteger()));
    }
    entries->leftOut =
        std::max<qint64>(0, object.value(QLatin1String("removedLeftOut")).toInteger());
    return entries;
}

QJsonObject targetJson(const CleanupTarget &target, qsizetype limit)
{
    QJsonObject object = removedJson(target.removedEntries.get(), limit);
    object.insert(QLatin1String("path"), PrintedPath::of(target.nativePath));
    object.insert(QLatin1String("device"), target.deviceInfo);
    object.insert(QLatin1String("label"), target.volumeLabel);
    object.insert(QLatin1String("drive"), target.isDrive);
    object.insert(
        QLatin1String("outcome"),
        wordOf(outcomeWords, target.outcome).value_or(QLatin1String(outcomeWords[0].word)));
    object.insert(QLatin1String("openFailure"), target.failureReason);
    object.insert(QLatin1String("freeBefore"), target.freeSpaceBefore);
    object.insert(QLatin1String("freeAfter"), target.freeSpaceAfter);
    object.insert(QLatin1String("spaceFreed"), target.spaceFreed);
    object.insert(QLatin1String("files"), target.filesRemoved);
    object.insert(QLatin1String("folders"), target.foldersRemoved);
    object.insert(QLatin1String("notRemoved"), problemsJson(target.failures, limit));
    object.insert(QLatin1String("notes"), problemsJson(target.notes, limit));
    return object;
}

std::optional<CleanupTarget> targetFromJson(const QJsonObject &object, PathReader pathFrom)
{
    const auto path = pathFrom(object.value(QLatin1String("path")).toString());
    if (!path || path->isEmpty())
        return std::nullopt;
    CleanupTarget target =
        CleanupTarget::recorded(*path, object.value(QLatin1String("device")).toString(),
                                object.value(QLatin1String("drive")).toBool());
    target.volumeLabel = object.value(QLatin1String("label")).toString();
    target.outcome = valueOf(outcomeWords, object.value(QLatin1String("outcome")).toString())
                         .value_or(CleanupTarget::Outcome::Pending);
    target.failureReason = object.value(QLatin1String("openFailure")).toString();
    target.freeSpaceBefore = object.value(QLatin1String("freeBefore")).toInteger();
    target.freeSpaceAfter = object.value(QLatin1String("freeAfter")).toInteger();
    target.spaceFreed = object.value(QLatin1String("spaceFreed")).toInteger();
    target.filesRemoved = object.value(QLatin1String("files")).toInteger();
    target.foldersRemoved = object.value(QLatin1String("folders")).toInteger();
    target.failures =
        problemsFromJson(object.value(QLatin1String("notRemoved")).toArray(), pathFrom);
    target.notes = problemsFromJson(object.value(QLatin1String("notes")).toArray(), pathFrom);
    target.removedEntries = removedFromJson(object, target.walkPrefix().back(), pathFrom);
    return target;
}

QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// A time as the file holds it. One that cannot be written back, such as the year 10000 that a
// time late in 9999 becomes in UTC, is no time at all.
QDateTime timeFromJson(const QJsonValue &value)
{
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return time.isValid() && !timeText(time).isEmpty() ? time.toUTC() : QDateTime();
}

// The line as an object of ours, or nothing.
std::optional<QJsonObject> recordObject(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    const QJsonObject object = document.object();
    if (object.value(QLatin1String("format")).toString() != formatName)
        return std::nullopt;
    return object;
}

QString folderFailure(const QString &folder)
{
    //: Why the history cannot be written, as in "The history of cleanups cannot be written
    //: (cannot create the folder /home/ann/.local/state/Brisklo). Cleanups go on without it."
    return QCoreApplication::translate("CleanupHistory", "cannot create the folder %1")
        .arg(QDir::toNativeSeparators(folder));
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

qint64 countLines(QFile &file)
{
    qint64 lines = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(qint64(1024) * 1024);
        if (chunk.isEmpty())
            break;
        lines += chunk.count('\n');
    }
    return lines;
}

} // namespace

QString CleanupHistory::defaultFilePath()
{
    return StateFolder() + QStringLiteral("/history.jsonl");
}

CleanupHistory::CleanupHistory(const QString &filePath, const HistoryLimits &limits)
    : path(filePath)
    , limits(limits)
{}

QByteArray CleanupHistory::recordLine(const CleanupRecord &record, qsizetype entriesPerTarget)
{
    QJsonArray targets;
    for (const CleanupTarget &target : record.targets)
        targets.append(targetJson(target, entriesPerTarget));
    QJsonObject object{
        {QLatin1String("format"), formatName},
        {QLatin1String("version"), formatVersion},
        {QLatin1String("started"), timeText(record.started)},
        {QLatin1String("finished"), timeText(record.finished)},
        {QLatin1String("completed"), record.completed},
        {QLatin1String("targets"), targets},
    };
    if (const std::optional<QString> trigger = wordOf(triggerWords, record.trigger))
        object.insert(QLatin1String("trigger"), *trigger);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<CleanupRecord> CleanupHistory::parseLine(const QByteArray &line)
{
    const std::optional<QJsonObject> object = recordObject(line);
    if (!object)
        return std::nullopt;
    CleanupRecord record;
    record.started = timeFromJson(object->value(QLatin1String("started")));
    record.finished = timeFromJson(object->value(QLatin1String("finished")));
    if (!record.started.isValid())
        return std::nullopt;
    record.completed = object->value(QLatin1String("completed")).toBool(true);
    record.trigger = valueOf(triggerWords, object->value(QLatin1String("trigger")).toString())
                         .value_or(CleanupRecord::Trigger::Unrecorded);
    const PathReader pathFrom = pathReaderOf(*object);
    for (const QJsonValue value : object->value(QLatin1String("targets")).toArray()) {
        if (std::optional<CleanupTarget> target = targetFromJson(value.toObject(), pathFrom))
            record.targets.append(*target);
    }
    return record;
}

bool CleanupHistory::append(const CleanupRecord &record, QString *error) const
{
    // A record past the bytes bound would push every other one out and could not be read back
    // itself: it keeps fewer entries, its figures whole.
    qsizetype entries = limits.entriesPerTarget;
    QByteArray line = recordLine(record, entries) + '\n';
    while (line.size() > limits.bytes && entries > 0) {
        entries /= 2;
        line = recordLine(record, entries) + '\n';
    }
    if (line.size() > limits.bytes) {
        //: Why the history cannot be written, as in "The history of cleanups cannot be written
        //: (the cleanup is too large for the history). Cleanups go on without it."
        setError(error, QCoreApplication::translate("CleanupHistory",
                                                    "the cleanup is too large for the history"));
        return false;
    }
    const QMutexLocker lock(&fileLock);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        setError(error, folderFailure(folder));
        return false;
    }
    // A line torn by a crash is ended first, so that this record starts a line of its own.
    bool tornEnd = false;
    if (QFile existing(path); existing.open(QIODevice::ReadOnly) && existing.size() > 0 &&
                              existing.seek(existing.size() - 1))
        tornEnd = existing.read(1) != "\n";
    QFile file(path);
    const QByteArray text = tornEnd ? '\n' + line : line;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size() ||
        !file.flush()) {
        setError(error, file.errorString());
        return false;
    }
    file.close();
    return trim(error);
}

// Past a bound, keeps the newest records that fit in nine tenths of the bounds, so that
// trimming is rare, and always the newest one; lines that are no records of ours go.
bool CleanupHistory::trim(QString *error) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    if (size <= limits.bytes && countLines(file) <= limits.records)
        return true;
    file.close();

    const qint64 keepBytes = limits.bytes * 9 / 10;
    const qint64 keepRecords = std::max(1, limits.records * 9 / 10);
    QList<QByteArray> kept;
    qint64 keptBytes = 0;
    const QList<QByteArray> lines = lastLines(size);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        if (!recordObject(*line))
            continue;
        if (kept.size() == keepRecords ||
            (!kept.isEmpty() && keptBytes + line->size() + 1 > keepBytes))
            break;
        kept.prepend(*line);
        keptBytes += line->size() + 1;
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        setError(error, out.errorString());
        return false;
    }
    for (const QByteArray &line : std::as_const(kept))
        out.write(line + '\n');
    if (!out.commit()) {
        setError(error, out.errorString());
        return false;
    }
    return true;
}

// The lines of the file's last part, at most the bytes bound: a damaged or foreign file of
// any size costs no more to read than a full history.
QList<QByteArray> CleanupHistory::lastLines(qint64 size) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 start = std::max<qint64>(0, size - limits.bytes);
    if (!file.seek(start))
        return {};
    QByteArray text = file.read(size - start);
    if (start > 0)
        text.remove(0, text.indexOf('\n') + 1); // a line cut by the start
    QList<QByteArray> lines = text.split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

QList<CleanupRecord> CleanupHistory::read() const
{
    const QMutexLocker lock(&fileLock);
    QList<CleanupRecord> records;
    for (const QByteArray &line : lastLines(QFileInfo(path).size())) {
        if (std::optional<CleanupRecord> record = parseLine(line))
            records.append(std::move(*record));
    }
    if (records.size() > limits.records)
        records.remove(0, records.size() - limits.records);
    return records;
}

bool CleanupHistory::clear(QString *error) const
{
    const QMutexLocker lock(&fileLock);
    QFile file(path);
    if (!file.exists() || file.remove())
        return true;
    setError(error, file.errorString());
    return false;
}

HistoryWriteNotice &HistoryWriteNotice::instance()
{
    static HistoryWriteNotice notice;
    return notice;
}

void HistoryWriteNotice::report(const QString &reason)
{
    if (!told.exchange(true))
        emit firstFailure(reason);
}
