// brisklo-details-memory [COUNT]: how much memory the details of a cleanup take per removed
// entry beyond the bytes of its name. Records COUNT removals (default 1,000,000) the way the
// program's worker does, then shows them through the details model, and prints the heap in use
// (glibc's mallinfo2) before and after, per entry, without the names' own bytes.
#include "cleanup/engine/RemovalRecorder.h"
#include "cleanup/engine/RemovedEntries.h"
#include "cleanup/report/CleanupDetailsModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <malloc.h>

namespace {

qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks) + qint64(mallinfo2().hblkhd);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 count = app.arguments().value(1, QStringLiteral("1000000")).toLongLong();
    QTextStream out(stdout);
    if (count <= 0) {
        out << "usage: brisklo-details-memory [COUNT]\n";
        return 2;
    }

    const QByteArray root("/media/ann/HOLIDAY/");
    QList<CleanupTarget> targets = {CleanupTarget::recorded(root, QStringLiteral("Generic"), true)};
    const qint64 before = heapInUse();
    qint64 nameBytes = 0;
    {
        RemovalRecorder recorder;
        recorder.targetStarting(targets.first());
        // A folder of 100 AppleDouble files, then the folder: 101 entries per folder.
        for (qint64 i = 0; i < count; ++i) {
            const bool folderEnd = i % 101 == 100;
            const QByteArray folder = "Photos " + QByteArray::number(i / 101) + "/._Thumbs";
            const QByteArray relative =
                folderEnd ? folder : folder + "/._IMG_" + QByteArray::number(i % 101) + ".JPG";
            nameBytes += relative.size();
            recorder.removed(root + relative, folderEnd ? RemovedKind::Folder : RemovedKind::File,
                             folderEnd ? 0 : 4096);
        }
        recorder.targetFinished(targets.first());
        recorder.attachTo(targets);
    }
    const qint64 after = heapInUse();

    const CleanupDetailsModel model(targets.first());
    const QString last = model.rowText(model.rowCount() - 1);
    const qint64 withModel = heapInUse();

    // The time of recording alone, over paths made beforehand.
    QList<QByteArray> paths;
    for (qint64 i = 0; i < count; ++i)
        paths.append(root + "Photos/._IMG_" + QByteArray::number(i) + ".JPG");
    QElapsedTimer timer;
    timer.start();
    {
        RemovalRecorder recorder;
        recorder.targetStarting(targets.first());
        for (const QByteArray &path : std::as_const(paths))
            recorder.removed(path, RemovedKind::File, 4096);
    }
    const qint64 recordNs = timer.nsecsElapsed();

    const double perEntry = double(after - before - nameBytes) / double(count);
    out << "entries: " << count << "\n"
        << "name bytes: " << nameBytes << " (" << double(nameBytes) / double(count)
        << " per entry)\n"
        << "heap for the entries: " << (after - before) << " bytes\n"
        << "beyond the names: " << QString::number(perEntry, 'f', 1) << " bytes per entry\n"
        << "details model over them: " << (withModel - after) << " bytes\n"
        << "recording: " << QString::number(double(recordNs) / double(count), 'f', 0)
        << " ns per entry\n"
        << "last row: " << last << "\n";
    return 0;
}
