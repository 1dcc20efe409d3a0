#pragma once

#include "cleanup/engine/CleanupWalk.h"

#include <QByteArray>

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

// What a cleanup removed below one target, kept for the report's details and the history.
// Built for millions of entries: each costs the bytes of its path relative to the target plus
// one fixed record (sizeof(Record), 24 bytes on 64-bit systems); paths are packed into blocks
// that never move, so growing the list never copies it.
class RemovedEntries
{
public:
    // separator: the one that joins the names of a relative path.
    explicit RemovedEntries(char separator = '/');
    RemovedEntries(const RemovedEntries &) = delete;
    RemovedEntries &operator=(const RemovedEntries &) = delete;

    // Entries come in the walk's order: everything inside a folder before the folder itself,
    // which is what lets a folder's size be summed here at no cost to the walk.
    void append(const char *relativePath, std::size_t length, RemovedKind kind, qint64 size);
    void append(const QByteArray &relativePath, RemovedKind kind, qint64 size);

    qsizetype count() const { return qsizetype(records.size()); }
    QByteArray path(qsizetype index) const;
    RemovedKind kind(qsizetype index) const;
    // A file's size; for a folder, the sizes of everything listed inside it.
    qint64 size(qsizetype index) const;

    // Entries removed but not listed here (a history record keeps only the first ones).
    qint64 leftOut = 0;

private:
    struct Record
    {
        const char *path;
        qint64 size;
        quint32 length;
        quint32 inside; // entries listed inside a folder; fileMark for a file
    };
    static constexpr quint32 fileMark = UINT32_MAX;

    const char *store(const char *bytes, std::size_t length);
    bool isInside(const Record &record, const char *folder, std::size_t length) const;

    char separator;
    std::deque<Record> records;
    std::vector<std::unique_ptr<char[]>> blocks;
    std::size_t blockSize = 0;
    std::size_t blockUsed = 0;
};
