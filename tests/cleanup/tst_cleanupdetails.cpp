/*
 * Follows removed entries from the cleanup engine to what the user reads: the recorded list, the
 * rows of CleanupDetailsModel and the text of WriteCleanupDetails. The first test runs a cleanup
 * on real files, while the other two fill targets by hand and need no files. For a real run the
 * order matters: the recorder is set as observer before clean(), and attachTo() puts the entries
 * into the targets afterwards. In the model, failures come first, then the removed entries, then
 * one row for those left out.
 */
#include "cleanup/engine/CleanupRun.h"
#include "cleanup/engine/RemovalRecorder.h"
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/report/CleanupDetailsModel.h"
#include "cleanup/report/DetailsFile.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TestTranslator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// ".ds_store" is in lower case but has to match the file .DS_Store, because rules ignore case.
const QStringList defaultRules = {".Spotlight-V100", ".Trashes", ".fseventsd", "._*",
                                  "thumbs.db",       ".ds_store"};

// Gives the text a view would show, as data() without a role answers for Qt::DisplayRole.
QString cell(const QAbstractItemModel &model, int row, int column)
{
    return model.data(model.index(row, column)).toString();
}

} // namespace

// What a cleanup keeps of each removed entry, and the details list over it.
class tst_CleanupDetails : public QObject
{
    Q_OBJECT

private slots:
    // A real cleanup run: paths relative to the target, each entry's kind, a file's size, and a
    // folder's size as the sum of what was removed inside it. A dry run lists the same.
    void runKeepsEveryRemovedEntry_data()
    {
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("cleanup") << false;
        QTest::newRow("dry run") << true;
    }
    void runKeepsEveryRemovedEntry()
    {
        QFETCH(bool, dryRun);
        QTemporaryDir folder;
        // The sizes differ from each other, so a wrong sum shows which file was counted or missed.
        // keep.txt matches no rule, and its 11 bytes may not appear anywhere.
        writeFile(folder.filePath(".Trashes/501/a.txt"), 3);
        writeFile(folder.filePath(".Trashes/501/b.txt"), 5);
        writeFile(folder.filePath("Docs/.DS_Store"), 7);
        writeFile(folder.filePath("Docs/keep.txt"), 11);

        QList<CleanupTarget> targets = {CleanupTarget::folder(folder.path())};
        const std::atomic_bool stop{false};
        CleanupRun run(defaultRules, stop);
        run.setDryRun(dryRun);
        RemovalRecorder recorder;
        run.setObserver(&recorder);
        run.clean(targets);
        // Has to follow clean(), when the recorder holds all entries, and come before
        // removedEntries is dereferenced below.
        recorder.attachTo(targets);

        const RemovedEntries &entries = *targets.first().removedEntries;
        const QString sep = QDir::separator();
        QCOMPARE(entries.count(), 5);
        // Entries stand in the order of removal, a folder after its contents. Docs is missing
        // because it stays.
        const QStringList expected = {".Trashes/501/a.txt", ".Trashes/501/b.txt", ".Trashes/501",
                                      ".Trashes", "Docs/.DS_Store"};
        // Folder 501 held 3 + 5 = 8 bytes. .Trashes also gives 8, not 16: each file counts once,
        // and the size of 501 is not added on top.
        const QList<qint64> sizes = {3, 5, 8, 8, 7};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(QString::fromUtf8(entries.path(i)), QDir::toNativeSeparators(expected.at(i)));
            QCOMPARE(entries.size(i), sizes.at(i));
        }
        QCOMPARE(entries.kind(0), RemovedKind::File);
        QCOMPARE(entries.kind(2), RemovedKind::Folder);
        QCOMPARE(entries.kind(3), RemovedKind::Folder);

        // Written as the system writes paths: on Windows with single separators.
        const CleanupDetailsModel model(targets.first(), dryRun);
        // Nothing failed and nothing was left out, so the rows are just the entries and row i
        // shows entry i.
        QCOMPARE(model.rowCount(), 5);
        for (int i = 0; i < 5; ++i) {
            // The separator at the end of a folder is added by the model; the path in entries does
            // not have it.
            const QString folderEnd = entries.kind(i) == RemovedKind::Folder ? sep : QString();
            QCOMPARE(cell(model, i, CleanupDetailsModel::PathColumn),
                     QDir::toNativeSeparators(expected.at(i)) + folderEnd);
        }
        QCOMPARE(cell(model, 3, CleanupDetailsModel::SizeColumn), QString("8 bytes"));
        QCOMPARE(cell(model, 3, CleanupDetailsModel::ResultColumn),
                 dryRun ? QString("Would be removed") : QString("Removed"));
        // Compares two truth values: the file must still exist after a dry run and must be gone
        // after a cleanup.
        QCOMPARE(QFile::exists(folder.filePath("Docs/.DS_Store")), dryRun);
    }

    // A million removed entries: the model answers for every row without making them all,
    // and what could not be removed comes first, with the system's reason.
    void modelOverAMillionEntries()
    {
        CleanupTarget target = CleanupTarget::recorded("/media/stick/", "Generic", true);
        // The last value of each failure tells reading (true, "Not read") from removing (false,
        // "Not removed"). The third path is the target itself: it has no part relative to the
        // target, so its row shows it in full.
        target.failures = {{"/media/stick/locked/.DS_Store", "Permission denied", false},
                           {"/media/stick/secret", "Permission denied", true},
                           {"/media/stick", "Input/output error", true}};
        auto entries = std::make_shared<RemovedEntries>('/');
        const int count = 1'000'000;
        for (int i = 0; i < count; ++i)
            entries->append("d/._" + QByteArray::number(i), RemovedKind::File, i);
        // The byte 0xff cannot occur in UTF-8 and the line feed would break the row in two, so the
        // model has to write both as escapes.
        entries->append(QByteArray("bad\xff\n"), RemovedKind::File, 1);
        entries->leftOut = 42;
        target.removedEntries = entries;

        const CleanupDetailsModel model(target);
        // 3 failures, a million entries, the odd name and the row for the 42 left out: 1,000,005
        // rows.
        QCOMPARE(model.rowCount(), 3 + count + 1 + 1);
        QCOMPARE(cell(model, 0, CleanupDetailsModel::PathColumn), QString("locked/.DS_Store"));
        QCOMPARE(cell(model, 0, CleanupDetailsModel::ResultColumn),
                 QString("Not removed: Permission denied"));
        QCOMPARE(cell(model, 1, CleanupDetailsModel::ResultColumn),
                 QString("Not read: Permission denied"));
        QCOMPARE(cell(model, 2, CleanupDetailsModel::PathColumn), QString("/media/stick"));
        QCOMPARE(cell(model, 3 + count - 1, CleanupDetailsModel::PathColumn),
                 QString("d/._999999"));
        // One line, unambiguous, in the form of the system's paths and sizes.
#ifdef Q_OS_WIN
        const QString largest("976.56 KB");
        const QString badName("bad<xff><U+000A>");
#else
        const QString largest("1,000.00 kB");
        const QString badName("bad\\xff\\n");
#endif
        // The last of the million has size 999,999: divided by 1000 it rounds to 1,000.00 kB,
        // divided by 1024 it gives 976.56 KB.
        QCOMPARE(cell(model, 3 + count - 1, CleanupDetailsModel::SizeColumn), largest);
        QCOMPARE(cell(model, 3 + count, CleanupDetailsModel::PathColumn), badName);
        QCOMPARE(cell(model, 3 + count + 1, CleanupDetailsModel::PathColumn),
                 QString("… and 42 more removed entries, not kept"));
        // This row is one past the end, where the model must give an empty value instead of
        // reading beyond its entries.
        QCOMPARE(model.data(model.index(3 + count + 2, 0)), QVariant());
    }

    void savedTextHoldsEveryTargetAndRow()
    {
        CleanupTarget drive = CleanupTarget::recorded("/media/stick/", "Generic 8.07", true);
        drive.volumeLabel = "STICK";
        drive.outcome = CleanupTarget::Outcome::Cleaned;
        drive.filesRemoved = 1;
        drive.spaceFreed = 4;
        drive.failures = {{"/media/stick/x/.DS_Store", "Read-only file system", false}};
        auto entries = std::make_shared<RemovedEntries>('/');
        entries->append(QByteArray(".DS_Store"), RemovedKind::File, 4);
        drive.removedEntries = entries;
        // A folder's device is its kind in the user's language, not a text of the program's.
        const TestTranslator german("TargetText", [](const QString &text) {
            return text == "Folder" ? QString("Ordner") : text;
        });
        // With no device text and false for a drive, the device line falls back to the word for a
        // folder, which the translator above turns into "Ordner".
        CleanupTarget gone = CleanupTarget::recorded("/media/gone/", QString(), false);
        gone.outcome = CleanupTarget::Outcome::CouldNotOpen;
        gone.failureReason = "No such file or directory";

        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteCleanupDetails(buffer, {drive, gone}));
        // Tabs part the fields and a blank line closes each target. The refused entry has no size,
        // hence its two tabs in a row. A target that could not be opened gets its reason in place
        // of figures and rows.
        QCOMPARE(
            QString::fromUtf8(buffer.data()),
            QString("Target path\t/media/stick/\n"
                    "Device info\tGeneric 8.07\n"
                    "Volume label\tSTICK\n"
                    "Removed 1 files and 0 folders, 4 bytes. 1 entries not removed or not read. "
                    "Free space 0 bytes before, 0 bytes after.\n"
                    "x/.DS_Store\t\tNot removed: Read-only file system\n"
                    ".DS_Store\t4 bytes\tRemoved\n"
                    "\n"
                    "Target path\t/media/gone/\n"
                    "Device info\tOrdner\n"
                    "Could not be opened: No such file or directory\n"
                    "\n"));
    }
};

QTEST_GUILESS_MAIN(tst_CleanupDetails)
#include "tst_cleanupdetails.moc"
