/*
 * Checks that cleanups written to the history file, one JSON object per line, come back as they
 * were, that the file stays within its limits, and that damaged content does no harm. Most tests
 * write with append() and check with read(); those on damage or older formats put bytes into the
 * file with writeRaw(), and recordLine() and parseLine() are used where the line itself matters.
 * record() stamps each cleanup with its number as seconds after a fixed moment, and
 * startedSecond() turns that back into the number, which is how the tests tell records apart. The
 * file is deleted after each test, so the next one begins without a history.
 */
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/history/CleanupHistory.h"
#include "tests/common/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

namespace {

// The system's separator, as the walk joins names with it.
const char sep = QDir::separator().toLatin1();

// Works on bytes rather than QString, so that names that are not valid UTF-8 pass through
// unchanged. Where the separator is "/" the result equals the input.
QByteArray native(const QByteArray &path)
{
    QByteArray result = path;
    return result.replace('/', sep);
}

// A cleanup of one folder target that removed `removed` files named f0, f1, ... (10 bytes each)
// inside a folder "junk", then the folder itself.
CleanupRecord record(int number, int removed = 2)
{
    // The figures agree with each other: with removed = 2, 20 bytes are freed and the free space
    // goes from 1000 to 1020.
    CleanupTarget target = CleanupTarget::recorded(native("/media/stick/"), "Generic 8.07", true);
    target.volumeLabel = "STICK";
    target.outcome = CleanupTarget::Outcome::Cleaned;
    target.filesRemoved = removed;
    target.foldersRemoved = 1;
    target.spaceFreed = 10 * removed;
    target.freeSpaceBefore = 1000;
    target.freeSpaceAfter = 1000 + 10 * removed;
    auto entries = std::make_shared<RemovedEntries>(sep);
    for (int i = 0; i < removed; ++i)
        entries->append(native("junk/f" + QByteArray::number(i)), RemovedKind::File, 10);
    // The folder follows its files, as in a real run. It is given 0 because the size reported for
    // a folder is the sum of what was removed inside it.
    entries->append(QByteArray("junk"), RemovedKind::Folder, 0);
    target.removedEntries = entries;
    // UTC keeps the steps even: a local time could jump when the clocks change.
    const QDateTime started = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).addSecs(number);
    return {started, started.addSecs(1), true, {target}};
}

// The reverse of record(): the cleanup made by record(3) gives 3.
int startedSecond(const CleanupRecord &record)
{
    return int(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC).secsTo(record.started));
}

// The mode decides what happens to an existing file: Truncate replaces its content, Append adds
// behind it. The bytes are written as they are, so a line feed at the end is up to the caller.
void writeRaw(const QString &path, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | mode));
    file.write(bytes);
}

} // namespace

// The history file: what a record keeps, its bounds, and files it did not write whole.
class tst_CleanupHistory : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Lives as long as the test object, so its tests share one history path and depend on
    // cleanup() to remove the file.
    QTemporaryDir folder;

    // The "state" folder is not created here, so the first append() has to make it.
    QString historyPath() const { return folder.filePath("state/history.jsonl"); }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    // Runs after each test and each data row. Where no file was written, remove() just returns
    // false.
    void cleanup() { QFile::remove(historyPath()); }

    void defaultFileIsInTheUserStateFolder()
    {
        QCOMPARE(CleanupHistory::defaultFilePath(),
                 env->stateHome() + QStringLiteral("/Brisklo/history.jsonl"));
    }

    // Everything the record holds comes back, names that are not UTF-8 byte for byte.
    void recordComesBackWhole()
    {
        CleanupRecord written = record(1);
        written.completed = false;
        written.targets.append(
            CleanupTarget::recorded(native("/home/ann/Photos/"), "Folder", false));
        // Taken only after the append above, which may move the list's elements and would leave an
        // earlier reference dangling.
        CleanupTarget &target = written.targets[0];
        // Each part is hard for a text format: 0xff is not valid UTF-8, a bare line feed would end
        // the record's line, and outside Windows the backslash is an ordinary character of a name.
        const QByteArray odd = native("a\\b/\xff\n.DS_Store");
        target.failures = {{native("/media/stick/") + odd, "Permission denied", false},
                           {native("/media/stick/locked"), "Permission denied", true}};
        auto entries = std::make_shared<RemovedEntries>(sep);
        entries->append(odd, RemovedKind::File, 7);
        entries->append(native("x/._y"), RemovedKind::File, 5);
        // Written with size 0; read back it must give 5, the size of x/._y, the one entry inside
        // it.
        entries->append(QByteArray("x"), RemovedKind::Folder, 0);
        target.removedEntries = entries;

        const CleanupHistory history(historyPath());
        QString error;
        QVERIFY2(history.append(written, &error), qPrintable(error));
        const QList<CleanupRecord> read = history.read();
        QCOMPARE(read.size(), 1);
        const CleanupRecord &back = read.first();
        QCOMPARE(back.started, written.started);
        QCOMPARE(back.finished, written.finished);
        QCOMPARE(back.completed, false);
        QCOMPARE(back.targets.size(), 2);
        const CleanupTarget &drive = back.targets.first();
        QCOMPARE(drive.nativePath, target.nativePath);
        QCOMPARE(drive.deviceInfo, target.deviceInfo);
        QCOMPARE(drive.volumeLabel, target.volumeLabel);
        QVERIFY(drive.isDrive);
        QCOMPARE(drive.outcome, CleanupTarget::Outcome::Cleaned);
        QCOMPARE(drive.freeSpaceBefore, target.freeSpaceBefore);
        QCOMPARE(drive.freeSpaceAfter, target.freeSpaceAfter);
        QCOMPARE(drive.spaceFreed, target.spaceFreed);
        QCOMPARE(drive.filesRemoved, target.filesRemoved);
        QCOMPARE(drive.foldersRemoved, target.foldersRemoved);
        QCOMPARE(drive.failures, target.failures);
        QCOMPARE(drive.removedEntries->count(), 3);
        QCOMPARE(drive.removedEntries->path(0), odd);
        QCOMPARE(drive.removedEntries->size(0), 7);
        QCOMPARE(drive.removedEntries->kind(2), RemovedKind::Folder);
        QCOMPARE(drive.removedEntries->size(2), 5); // what was inside x
        // The second target was never given an outcome, so a cleanup that stopped early still
        // shows which targets it did not reach.
        QCOMPARE(back.targets.at(1).outcome, CleanupTarget::Outcome::Pending);
        QVERIFY(!back.targets.at(1).isDrive);
    }

    // The file names each outcome with a word of its own, whatever the order of the program's
    // outcomes: records written by one version are read alike by the next.
    void outcomesHaveFixedNamesInTheFile_data()
    {
        QTest::addColumn<CleanupTarget::Outcome>("outcome");
        QTest::addColumn<QString>("name");
        QTest::newRow("pending") << CleanupTarget::Outcome::Pending << "not-started";
        QTest::newRow("cleaned") << CleanupTarget::Outcome::Cleaned << "cleaned";
        QTest::newRow("could not open") << CleanupTarget::Outcome::CouldNotOpen << "could-not-open";
        QTest::newRow("protected") << CleanupTarget::Outcome::Protected << "protected";
    }

    void outcomesHaveFixedNamesInTheFile()
    {
        QFETCH(CleanupTarget::Outcome, outcome);
        QFETCH(QString, name);
        CleanupRecord written = record(1);
        written.targets[0].outcome = outcome;
        const QByteArray line = CleanupHistory::recordLine(written, 100);
        // Looks at the written text itself. The way back alone would also succeed if writer and
        // reader had both changed a name, and older files would then no longer be understood.
        QVERIFY2(line.contains("\"outcome\":\"" + name.toUtf8() + '"'), line.constData());
        const std::optional<CleanupRecord> back = CleanupHistory::parseLine(line);
        // Has to come before the dereference below: parseLine() gives an empty optional for a line
        // it cannot use, and QVERIFY leaves the test then.
        QVERIFY(back);
        QCOMPARE(back->targets.first().outcome, outcome);
    }

    // How each cleanup came to run has a word of its own too; a record of a history written
    // before it was kept (the line of an earlier version, as it stands) reads as not recorded.
    void triggersHaveFixedNamesAndOldRecordsStayReadable_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<CleanupRecord::Trigger>("trigger");
        // Seven removed files match the "files":7 of the earlier version's line below, so one
        // check on filesRemoved serves all rows.
        const auto lineWith = [](CleanupRecord::Trigger trigger) {
            CleanupRecord written = record(1, 7);
            written.trigger = trigger;
            return CleanupHistory::recordLine(written, 100);
        };
        QTest::newRow("user") << lineWith(CleanupRecord::Trigger::User)
                              << CleanupRecord::Trigger::User;
        QTest::newRow("automatic")
            << lineWith(CleanupRecord::Trigger::Automatic) << CleanupRecord::Trigger::Automatic;
        QTest::newRow("silent") << lineWith(CleanupRecord::Trigger::Silent)
                                << CleanupRecord::Trigger::Silent;
        // This line has no "trigger" field, and no list of removed entries either, yet has to read
        // as a full record.
        QTest::newRow("earlier version")
            << QByteArray("{\"format\":\"brisklo-history\",\"version\":1,\"started\":"
                          "\"2026-12-16T08:49:01.123Z\",\"finished\":\"2026-12-16T08:49:03.456Z\","
                          "\"completed\":false,\"targets\":[{\"path\":\"/media/ann/HOLIDAY/\","
                          "\"device\":\"SanDisk 1.00 Cruzer Blade\",\"label\":\"HOLIDAY\","
                          "\"drive\":true,\"outcome\":\"cleaned\",\"files\":7,\"folders\":2}]}")
            << CleanupRecord::Trigger::Unrecorded;
        // A word the program does not know must not cost the record: it is kept, with its trigger
        // as Unrecorded.
        QTest::newRow("unknown word")
            << lineWith(CleanupRecord::Trigger::User)
                   .replace("\"trigger\":\"user\"", "\"trigger\":\"timer\"")
            << CleanupRecord::Trigger::Unrecorded;
    }
    void triggersHaveFixedNamesAndOldRecordsStayReadable()
    {
        QFETCH(QByteArray, line);
        QFETCH(CleanupRecord::Trigger, trigger);
        writeRaw(historyPath(), line + '\n', QIODevice::Truncate);
        const QList<CleanupRecord> read = CleanupHistory(historyPath()).read();
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().trigger, trigger);
        QCOMPARE(read.first().targets.first().filesRemoved, 7);
        const QByteArray written = CleanupHistory::recordLine(read.first(), 100);
        // Writing an unrecorded trigger leaves the field out, so an old record that is written
        // again does not gain a trigger nobody knew.
        QCOMPARE(written.contains("\"trigger\":"), trigger != CleanupRecord::Trigger::Unrecorded);
    }

    void boundedByRecordsAndBytesKeepingTheNewest_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("bytes");
        // In each row one limit is reached first: here the number of records, as 20 MiB is far
        // more than 1010 small records need, and in the last row the 8 KiB.
        QTest::newRow("1,000 records") << 1000 << qint64(20 * 1024 * 1024);
        QTest::newRow("20 records") << 20 << qint64(20 * 1024 * 1024);
        QTest::newRow("8 KiB") << 1000 << qint64(8 * 1024);
    }
    void boundedByRecordsAndBytesKeepingTheNewest()
    {
        QFETCH(int, records);
        QFETCH(qint64, bytes);
        HistoryLimits limits;
        limits.records = records;
        limits.bytes = bytes;
        const CleanupHistory history(historyPath(), limits);
        // 1010 records go past the limit of 1000 by ten. For the other two rows 100 are enough to
        // exceed 20 records or 8 KiB, and keep the test short.
        const int written = records == 1000 && bytes > 1024 * 1024 ? 1010 : 100;
        for (int i = 0; i < written; ++i)
            QVERIFY(history.append(record(i)));
        QVERIFY(QFileInfo(historyPath()).size() <= bytes);
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Counts lines in the file as well, because read() alone could hide records that were
        // still stored. Fewer than the limit is allowed.
        QVERIFY(file.readAll().count('\n') <= records);
        const QList<CleanupRecord> read = history.read();
        QVERIFY(!read.isEmpty());
        // The newest record must have survived, for example number 1009 after 1010 appends.
        QCOMPARE(startedSecond(read.last()), written - 1);
        // Numbers that rise by exactly one show that records were dropped from the old end only,
        // without gaps or changes of order.
        for (qsizetype i = 1; i < read.size(); ++i)
            QCOMPARE(startedSecond(read.at(i)), startedSecond(read.at(i - 1)) + 1);
    }

    // A cleanup that removed more than a record keeps lists its first entries and counts the
    // others; its figures stay whole.
    void recordKeepsTheFirstEntries()
    {
        HistoryLimits limits;
        // record(1, 5) has six entries, five files and the folder. Three are kept and the other
        // three are counted in leftOut, while filesRemoved still says 5.
        limits.entriesPerTarget = 3;
        const CleanupHistory history(historyPath(), limits);
        QVERIFY(history.append(record(1, 5)));
        const CleanupTarget target = history.read().first().targets.first();
        QCOMPARE(target.filesRemoved, 5);
        QCOMPARE(target.removedEntries->count(), 3);
        QCOMPARE(target.removedEntries->leftOut, 3); // two files and the folder
    }

    // A crash in the middle of writing leaves a torn last line: it is skipped, and the next
    // record starts a line of its own.
    void tornLastRecordIsSkipped()
    {
        const CleanupHistory history(historyPath());
        QVERIFY(history.append(record(1)));
        const QByteArray line = CleanupHistory::recordLine(record(2), 100);
        // Half a line without a line feed, as an interrupted write leaves it.
        writeRaw(historyPath(), line.left(line.size() / 2), QIODevice::Append);
        QCOMPARE(history.read().size(), 1);
        // If this record were joined to the torn half, both would be unreadable and read() would
        // give one record instead of two.
        QVERIFY(history.append(record(3)));
        const QList<CleanupRecord> read = history.read();
        QCOMPARE(read.size(), 2);
        QCOMPARE(startedSecond(read.at(0)), 1);
        QCOMPARE(startedSecond(read.at(1)), 3);
    }

    void damagedOrForeignFileIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The length is given because the content starts with a zero byte, at which a plain C
        // string would end.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\"\n\x01\x02", 9);
        // Valid JSON throughout, but with another format name or not an object at all, so none of
        // it counts as a record.
        QTest::newRow("other JSON lines") << QByteArray("{\"format\":\"other\"}\n[1,2]\n\"x\"\n");
        // The first line has no usable start time. The second has one, but each of its targets is
        // malformed: a bad path, a number, and one without a path whose removed entries have the
        // wrong shape.
        QTest::newRow("ours, damaged")
            << QByteArray("{\"format\":\"brisklo-history\",\"started\":\"yesterday\"}\n"
                          "{\"format\":\"brisklo-history\",\"started\":\"2026-01-01T00:00:00Z\","
                          "\"targets\":[{\"path\":\"\\\\q\"},7,{\"removed\":[[1],\"x\"]}]}\n");
        QTest::newRow("one huge line") << QByteArray(3 * 1024 * 1024, 'x');
    }
    void damagedOrForeignFileIsSkipped()
    {
        QFETCH(QByteArray, content);
        writeRaw(historyPath(), content, QIODevice::Truncate);
        HistoryLimits limits;
        // At 1 MiB, the single line of 3 MiB is larger than the whole history may be.
        limits.bytes = 1024 * 1024;
        const CleanupHistory history(historyPath(), limits);
        for (const CleanupRecord &read : history.read())
            QVERIFY(read.targets.isEmpty()); // at most the damaged record of ours, emptied
        // Damaged content must not block new records: the append succeeds and its record is the
        // last one read.
        QVERIFY(history.append(record(5)));
        const QList<CleanupRecord> read = history.read();
        QVERIFY(!read.isEmpty());
        QCOMPARE(startedSecond(read.last()), 5);
        QCOMPARE(read.last().targets.size(), 1);
    }

    // Sizes read from a damaged file may be anything: a folder's total stays at the largest
    // size there is rather than wrapping round.
    void folderSizeFromADamagedFileNeverWraps()
    {
        // Both files have the largest qint64 as their size, so adding them up for the folder "d"
        // would overflow on the second one. The total has to stop at that largest value.
        writeRaw(historyPath(),
                 "{\"format\":\"brisklo-history\",\"started\":\"2026-01-01T00:00:00Z\","
                 "\"targets\":[{\"path\":\"/media/stick/\",\"removed\":["
                 "[\"d/a\",9223372036854775807,\"file\"],[\"d/b\",9223372036854775807,\"file\"],"
                 "[\"d\",0,\"folder\"]]}]}\n",
                 QIODevice::Truncate);
        const QList<CleanupRecord> read = CleanupHistory(historyPath()).read();
        QCOMPARE(read.size(), 1);
        const std::shared_ptr<const RemovedEntries> entries =
            read.first().targets.first().removedEntries;
        QCOMPARE(entries->count(), 3);
        QCOMPARE(entries->size(2), std::numeric_limits<qint64>::max());
    }

    // A record that alone takes most of the bytes bound is kept, without older ones; one
    // larger than the bound keeps fewer entries and its figures; one that cannot fit at all is
    // refused and told, and the records before it stay.
    void largeRecordNeverEmptiesTheHistory()
    {
        HistoryLimits limits;
        limits.bytes = 8 * 1024;
        const CleanupHistory history(historyPath(), limits);
        // Adds two files at a time until the record's line has at least the wanted number of
        // bytes, then builds the record again with the count that got there.
        const auto recordOfSize = [&](int number, qint64 atLeast) {
            int removed = 2;
            while (CleanupHistory::recordLine(record(number, removed), 10000).size() < atLeast)
                removed += 2;
            return record(number, removed);
        };
        // Three small records come first, so that there is something for the large one to push
        // out.
        for (int i = 0; i < 3; ++i)
            QVERIFY(history.append(record(i)));
        // 95 percent of 8192 is 7782 bytes, which leaves at most 410 for older records. The check
        // below makes sure that the last step of two files did not go past the limit.
        const CleanupRecord large = recordOfSize(3, limits.bytes * 95 / 100);
        QVERIFY(CleanupHistory::recordLine(large, 10000).size() < limits.bytes);
        QVERIFY(history.append(large));
        QList<CleanupRecord> read = history.read();
        QCOMPARE(read.size(), 1);
        QCOMPARE(startedSecond(read.first()), 3);

        // At 16384 bytes or more the record is at least twice the limit, so append() can only
        // store it by leaving entries out.
        const CleanupRecord tooLarge = recordOfSize(4, 2 * limits.bytes);
        QVERIFY(history.append(tooLarge));
        read = history.read();
        QCOMPARE(startedSecond(read.last()), 4);
        const CleanupTarget &target = read.last().targets.first();
        QCOMPARE(target.filesRemoved, tooLarge.targets.first().filesRemoved);
        const RemovedEntries &entries = *target.removedEntries;
        QVERIFY(entries.count() > 0);
        // No entry is lost silently: those kept and those counted as left out add up to what the
        // cleanup removed.
        QCOMPARE(entries.count() + entries.leftOut,
                 tooLarge.targets.first().removedEntries->count());
        QVERIFY(QFileInfo(historyPath()).size() <= limits.bytes);

        // 100 bytes do not even hold a record's fixed fields, such as its format name and two
        // times, so leaving out entries cannot help here.
        limits.bytes = 100;
        // Reading inside the lambda closes the file again before append() is called on the same
        // path.
        const QByteArray before = [&] {
            QFile file(historyPath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QString error;
        QVERIFY(!CleanupHistory(historyPath(), limits).append(record(5), &error));
        QVERIFY(!error.isEmpty());
        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The refused append must leave the file as it was, byte for byte, and not drop older
        // records to make room first.
        QCOMPARE(file.readAll(), before);
    }

    // A history that cannot be written is told, once, and the caller goes on.
    void unwritableHistoryIsToldOnce()
    {
        // A plain file stands where the history's folder would have to be. This blocks the write
        // for each user, while missing permissions would not stop an administrator.
        writeRaw(folder.filePath("blocked"), "a file where the folder should be",
                 QIODevice::Truncate);
        const CleanupHistory history(folder.filePath("blocked/history.jsonl"));
        // The spy has to be connected before the first report. The notice is one shared object
        // that remembers having told, so an earlier report() in this program would leave nothing
        // to count here.
        QSignalSpy told(&HistoryWriteNotice::instance(), &HistoryWriteNotice::firstFailure);
        // Both appends fail and both errors are reported, but the signal may come only for the
        // first.
        for (int i = 0; i < 2; ++i) {
            QString error;
            QVERIFY(!history.append(record(i), &error));
            QVERIFY(!error.isEmpty());
            HistoryWriteNotice::instance().report(error);
        }
        QCOMPARE(told.size(), 1);
        QVERIFY(history.read().isEmpty());
    }

#ifdef Q_OS_WIN
    // Windows names hold no "\": a path is written with single separators, as Windows writes
    // it, and a record written with each separator doubled reads back the same.
    void windowsPathsAreWrittenOnce()
    {
        CleanupRecord written = record(1);
        // A reference into written, so the changes below are part of the record that is appended.
        CleanupTarget &target = written.targets[0];
        target = CleanupTarget::recorded("T:\\", "Generic 8.07", true);
        target.failures = {{"T:\\Caf\xc3\xa9\\locked\\.DS_Store", "Access denied", false}};
        auto entries = std::make_shared<RemovedEntries>('\\');
        entries->append(QByteArray(".fseventsd\\0001"), RemovedKind::File, 3);
        entries->append(QByteArray("Caf\xc3\xa9\\._photo.jpg"), RemovedKind::File, 4);
        target.removedEntries = entries;
        const CleanupHistory history(historyPath());
        QVERIFY(history.append(written));

        QFile file(historyPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The whole file can be parsed as one JSON document only because it holds a single record
        // so far.
        const QJsonObject line = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject saved = line.value("targets").toArray().at(0).toObject();
        QCOMPARE(saved.value("path").toString(), QString("T:\\"));
        QCOMPARE(saved.value("notRemoved").toArray().at(0).toObject().value("path").toString(),
                 QString::fromUtf8("T:\\Café\\locked\\.DS_Store"));
        const QJsonArray removed = saved.value("removed").toArray();
        QCOMPARE(removed.at(0).toArray().at(0).toString(), QString(".fseventsd\\0001"));
        QCOMPARE(removed.at(1).toArray().at(0).toString(), QString::fromUtf8("Café\\._photo.jpg"));
        file.close();

        // The same record as the version before wrote it.
        writeRaw(historyPath(),
                 R"({"format":"brisklo-history","version":1,"started":"2026-01-01T00:00:02.000Z",)"
                 R"("finished":"2026-01-01T00:00:03.000Z","completed":true,"targets":[{)"
                 R"("path":"T:\\\\","device":"Generic 8.07","drive":true,"outcome":"cleaned",)"
                 R"("notRemoved":[{"path":"T:\\\\Caf\u00e9\\\\locked\\\\.DS_Store",)"
                 R"("reason":"Access denied","reading":false}],"notes":[],"removed":[)"
                 R"([".fseventsd\\\\0001",3,"file"],["Caf\u00e9\\\\._photo.jpg",4,"file"]]}]})"
                 "\n",
                 QIODevice::Append);
        // In the JSON above, four backslashes stand for two in the path. Reading has to bring
        // these down to one, so that both records give the same paths.
        const QList<CleanupRecord> read = history.read();
        QCOMPARE(read.size(), 2);
        for (const CleanupRecord &back : read) {
            const CleanupTarget &drive = back.targets.at(0);
            QCOMPARE(drive.nativePath, target.nativePath);
            QCOMPARE(drive.failures, target.failures);
            QCOMPARE(drive.removedEntries->path(0), entries->path(0));
            QCOMPARE(drive.removedEntries->path(1), entries->path(1));
        }
    }
#endif

    // Clearing a history that is already empty has to succeed as well, hence the second call.
    void clearEmptiesIt()
    {
        const CleanupHistory history(historyPath());
        QVERIFY(history.append(record(1)));
        QVERIFY(history.clear());
        QVERIFY(history.read().isEmpty());
        QVERIFY(history.clear());
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_CleanupHistory)
#include "tst_cleanuphistory.moc"
