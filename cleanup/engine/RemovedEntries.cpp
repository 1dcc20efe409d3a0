/*
 * Stores removed entries in the order told, packing their paths into large blocks and totalling
 * each folder from the records just before it. The totals depend on that order: a folder must be
 * appended right after its contents.
 */
#include "cleanup/engine/RemovedEntries.h"

#include "cleanup/engine/SaturatingSum.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks grow from small (a cleanup that removes a few files costs little) to this size.
constexpr std::size_t firstBlockSize = std::size_t{4} * 1024;
constexpr std::size_t largestBlockSize = std::size_t{1024} * 1024;

} // namespace

RemovedEntries::RemovedEntries(char separator)
    : separator(separator)
{}

void RemovedEntries::append(const QByteArray &relativePath, RemovedKind kind, qint64 size)
{
    append(relativePath.constData(), std::size_t(relativePath.size()), kind, size);
}

void RemovedEntries::append(const char *relativePath, std::size_t length, RemovedKind kind,
                            qint64 size)
{
    Record record{store(relativePath, length), size, quint32(length), fileMark};
    if (kind == RemovedKind::Folder) {
        // The folder's contents are the entries just before it; a sub-folder already holds
        // its own total, so it is stepped over whole.
        qint64 total = 0;
        // After "a/b/x" (5), "a/b" and "a/y" (7), appending "a" takes 7 from "a/y", then 5 from
        // "a/b" with a span of 2, giving size 12 and inside 3.
        quint64 inside = 0;
        qsizetype at = count() - 1;
        while (at >= 0 && isInside(records[std::size_t(at)], relativePath, length)) {
            const Record &entry = records[std::size_t(at)];
            const quint64 span = entry.inside == fileMark ? 1 : quint64(entry.inside) + 1;
            total = saturatingSum(total, entry.size);
            inside += span;
            at -= qsizetype(span);
        }
        record.size = total;
        // Capped one below fileMark, so that a huge folder is not taken for a file.
        record.inside = quint32(std::min<quint64>(inside, fileMark - 1));
    }
    records.push_back(record);
}

bool RemovedEntries::isInside(const Record &record, const char *folder, std::size_t length) const
{
    // The length test must come first, as it makes path[length] readable; the separator test keeps
    // "ab/x" out of "a".
    return record.length > length && record.path[length] == separator &&
           std::memcmp(record.path, folder, length) == 0;
}

const char *RemovedEntries::store(const char *bytes, std::size_t length)
{
    // A path is never split: when it does not fit, the rest of the block stays unused. Blocks
    // double from 4 KiB up to 1 MiB, and a longer path gets a block of its own length.
    if (blocks.empty() || blockUsed + length > blockSize) {
        blockSize = std::max(length, blocks.empty() ? firstBlockSize
                                                    : std::min(blockSize * 2, largestBlockSize));
        // Left uninitialised: every byte is written before it is read.
        blocks.push_back(std::unique_ptr<char[]>(new char[blockSize]));
        blockUsed = 0;
    }
    char *place = blocks.back().get() + blockUsed;
    std::memcpy(place, bytes, length);
    blockUsed += length;
    return place;
}

QByteArray RemovedEntries::path(qsizetype index) const
{
    const Record &record = records[std::size_t(index)];
    // The stored bytes have no terminator, so the length must be passed.
    return QByteArray(record.path, qsizetype(record.length));
}

RemovedKind RemovedEntries::kind(qsizetype index) const
{
    return records[std::size_t(index)].inside == fileMark ? RemovedKind::File : RemovedKind::Folder;
}

qint64 RemovedEntries::size(qsizetype index) const
{
    return records[std::size_t(index)].size;
}
