#include "cleanup/CleanupWalk.h"

#include "cleanup/RuleMatcher.h"
#include "platform/FileTree.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using FileTree::EntryKind;

// Folders kept open at once below the target; deeper ones are closed and re-opened later.
constexpr std::size_t maxOpenFolders = 48;

// What the walk will do with a kept entry. Sub-folders and links to folders sort first.
enum class Action : char { Descend, RemoveFolderLink, RemoveFile };

// A kept entry in the name store: the action, then the name and its terminating zero.
constexpr std::size_t nameOffset = 1;

struct FoldTable
{
    unsigned char lower[256];
    constexpr FoldTable()
        : lower()
    {
        for (int c = 0; c < 256; ++c)
            lower[c] = c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
    }
};
constexpr FoldTable fold;

// Folders before files; then names ignoring ASCII case, ties broken by the exact bytes.
bool comesBefore(const char *a, const char *b)
{
    const bool aIsFile = Action(a[0]) == Action::RemoveFile;
    const bool bIsFile = Action(b[0]) == Action::RemoveFile;
    if (aIsFile != bIsFile)
        return bIsFile;
    const auto *x = reinterpret_cast<const unsigned char *>(a + nameOffset);
    const auto *y = reinterpret_cast<const unsigned char *>(b + nameOffset);
    std::size_t i = 0;
    while (x[i] && fold.lower[x[i]] == fold.lower[y[i]])
        ++i;
    if (fold.lower[x[i]] != fold.lower[y[i]])
        return fold.lower[x[i]] < fold.lower[y[i]];
    return std::strcmp(reinterpret_cast<const char *>(x), reinterpret_cast<const char *>(y)) < 0;
}

// One folder on the walk's stack with its listing still to be worked through.
struct Frame
{
    FileTree::Folder folder;     // closed while far below the top of the stack
    FileTree::Identity identity; // recorded when closed, checked when re-opened
    std::size_t firstEntry = 0;  // its kept entries: order[firstEntry, endEntry)
    std::size_t nextEntry = 0;
    std::size_t endEntry = 0;
    std::size_t nameStoreMark = 0; // the name store's size before this folder's names
    std::size_t ownRecord = 0;     // this folder's record in its parent's names
    int pathLength = 0;
    bool removeAll = false;
};

// One run of the walk over one target: an explicit stack of frames, the kept names of every
// frame packed into one store, and a single listing buffer.
class WalkRun
{
public:
    WalkRun(const RuleMatcher &rules, const std::atomic_bool &stopRequested, bool dryRun,
            const CleanupWalk::RemovalListener &listener)
        : rules(rules)
        , stopRequested(stopRequested)
        , dryRun(dryRun)
        , listener(listener)
    {}

    CleanupResults run(FileTree::Folder &target, const QByteArray &targetPath);

private:
    const char *nameOf(std::size_t record) const { return names.data() + record + nameOffset; }
    Action actionOf(std::size_t record) const { return Action(names[record]); }
    void push(FileTree::Folder folder, std::size_t record, bool removeAll);
    void list(Frame &frame);
    bool keep(Action action, const char *name, std::size_t length);
    void handle(std::size_t record);
    void descend(std::size_t record, bool matched);
    void finishTop();
    bool reopenParentOfTop();
    void abandonClosedFrames();
    void closeFarFrames();
    bool remove(const FileTree::Folder &folder, const char *name, bool isFolder, RemovedKind kind,
                qint64 size = 0);
    void fail(const QByteArray &where, const FileTree::Status &status, bool reading = false);
    void report(const char *name, RemovedKind kind, qint64 size);

    const RuleMatcher &rules;
    const std::atomic_bool &stopRequested;
    const bool dryRun;
    const CleanupWalk::RemovalListener &listener;

    FileTree::FolderReader reader;
    std::vector<Frame> frames;
    std::vector<char> names;
    std::vector<std::uint32_t> order;
    std::size_t openFrames = 0; // open frames above the target's own
    QByteArray path;            // of the top frame, with a final separator
    char separator = 0;
    bool volumeReadOnly = false; // nothing more can be removed: the walk ends
    CleanupResults results;
};

CleanupResults WalkRun::run(FileTree::Folder &target, const QByteArray &targetPath)
{
    path = FileTree::withFinalSeparator(targetPath);
    separator = path.back();
    push(std::move(target), 0, false);
    for (;;) {
        Frame &top = frames.back();
        if (top.nextEntry == top.endEntry) {
            if (frames.size() == 1)
                break; // the target's own folder stays
            finishTop();
            continue;
        }
        if (stopRequested.load(std::memory_order_relaxed) || volumeReadOnly)
            break;
        handle(order[top.nextEntry++]);
    }
    target = std::move(frames.front().folder);
    return results;
}

void WalkRun::push(FileTree::Folder folder, std::size_t record, bool removeAll)
{
    Frame frame;
    frame.folder = std::move(folder);
    frame.ownRecord = record;
    frame.removeAll = removeAll;
    frame.nameStoreMark = names.size();
    if (!frames.empty())
        path.append(nameOf(record)).append(separator);
    frame.pathLength = int(path.size());
    frames.push_back(std::move(frame));
    if (frames.size() > 1) {
        ++openFrames;
        closeFarFrames();
    }
    list(frames.back());
}

void WalkRun::list(Frame &frame)
{
    frame.firstEntry = frame.nextEntry = order.size();
    reader.start(frame.folder);
    FileTree::Entry entry;
    while (reader.next(entry)) {
        if (entry.kind == EntryKind::Folder) {
            if (!keep(Action::Descend, entry.name, entry.length))
                break;
            continue;
        }
        if (!frame.removeAll && !rules.matches(entry.name, entry.length))
            continue; // a file or link that stays: nothing to remember
        const bool folderLink =
            entry.kind == EntryKind::Link && frame.folder.linksToFolder(entry.name);
        if (!keep(folderLink ? Action::RemoveFolderLink : Action::RemoveFile, entry.name,
                  entry.length))
            break;
    }
    if (const FileTree::Status status = reader.status(); !status.ok())
        fail(path.chopped(1), status, true);
    frame.endEntry = order.size();
    std::sort(order.begin() + std::ptrdiff_t(frame.firstEntry), order.end(),
              [this](std::uint32_t a, std::uint32_t b) {
                  return comesBefore(names.data() + a, names.data() + b);
              });
}

// False when the store is full: the rest of the folder is then left as it is (and a matched
// folder, not emptied, stays).
bool WalkRun::keep(Action action, const char *name, std::size_t length)
{
    const std::size_t record = names.size();
    if (record + nameOffset + length + 1 > UINT32_MAX)
        return false;
    names.resize(record + nameOffset + length + 1);
    names[record] = char(action);
    std::memcpy(names.data() + record + nameOffset, name, length + 1);
    order.push_back(std::uint32_t(record));
    return true;
}

void WalkRun::handle(std::size_t record)
{
    Frame &frame = frames.back();
    const char *name = nameOf(record);
    const bool matched = frame.removeAll || rules.matches(name, std::strlen(name));
    switch (actionOf(record)) {
    case Action::Descend:
        descend(record, matched);
        break;
    case Action::RemoveFolderLink:
        if (remove(frame.folder, name, false, RemovedKind::Folder))
            ++results.foldersRemoved;
        break;
    case Action::RemoveFile: {
        const qint64 size = frame.folder.entrySize(name).value_or(0);
        if (remove(frame.folder, name, false, RemovedKind::File, size)) {
            ++results.filesRemoved;
            results.spaceFreed += size;
        }
        break;
    }
    }
}

void WalkRun::descend(std::size_t record, bool matched)
{
    const FileTree::Folder &folder = frames.back().folder;
    const char *name = nameOf(record);
    FileTree::Status status;
    FileTree::Folder child = folder.child(name, &status);
    if (!child.isOpen()) {
        if (status.isGone())
            return;
        if (status.isOtherMount()) {
            // Another file system (or another mount of this one): not the target's to clean.
            const QString reason = QCoreApplication::translate(
                "CleanupWalk", "another file system is mounted there; it was left as it is");
            (matched ? results.failures : results.notes).append({path + name, reason});
            return;
        }
        // A folder that cannot be listed can still go when it is empty.
        if (matched && !dryRun && folder.removeFolder(name).ok()) {
            ++results.foldersRemoved;
            report(name, RemovedKind::Folder, 0);
            return;
        }
        fail(path + name, status, true);
        return;
    }
    push(std::move(child), record, matched);
}

// The listing of the top folder below the target is done: close it and, when it was matched,
// remove it.
void WalkRun::finishTop()
{
    if (!frames[frames.size() - 2].folder.isOpen() && !reopenParentOfTop()) {
        abandonClosedFrames();
        return;
    }
    Frame &top = frames.back();
    top.folder.close();
    --openFrames;
    const bool removeFolder = top.removeAll;
    const std::size_t record = top.ownRecord;
    names.resize(top.nameStoreMark);
    order.resize(top.firstEntry);
    frames.pop_back();
    path.truncate(frames.back().pathLength);
    if (removeFolder && remove(frames.back().folder, nameOf(record), true, RemovedKind::Folder))
        ++results.foldersRemoved;
}

// A parent closed to bound the open folders comes back through "..", but only when it is
// still the very folder the walk left; otherwise the tree changed under the walk.
bool WalkRun::reopenParentOfTop()
{
    Frame &parent = frames[frames.size() - 2];
    FileTree::Folder reopened = frames.back().folder.parent();
    const std::optional<FileTree::Identity> identity = reopened.identity();
    if (!identity || !(*identity == parent.identity))
        return false;
    parent.folder = std::move(reopened);
    ++openFrames;
    return true;
}

// Gives up every frame below the target, removing nothing more there: the closed ones are
// no longer where the walk left them. The target goes on with its next entry.
void WalkRun::abandonClosedFrames()
{
    const Frame &below = frames[1];
    names.resize(below.nameStoreMark);
    order.resize(below.firstEntry);
    frames.resize(1);
    openFrames = 0;
    path.truncate(frames.back().pathLength);
}

// Keeps the number of open folders bounded, remembering where each closed one lives.
void WalkRun::closeFarFrames()
{
    if (openFrames <= maxOpenFolders)
        return;
    Frame &far = frames[frames.size() - openFrames];
    far.identity = far.folder.identity().value_or(FileTree::Identity{});
    far.folder.close();
    --openFrames;
}

bool WalkRun::remove(const FileTree::Folder &folder, const char *name, bool isFolder,
                     RemovedKind kind, qint64 size)
{
    if (!dryRun) {
        const FileTree::Status status =
            isFolder ? folder.removeFolder(name) : folder.removeFile(name);
        if (!status.ok()) {
            if (!status.isGone())
                fail(path + name, status);
            return false;
        }
    }
    report(name, kind, size);
    return true;
}

// A read-only volume refuses every removal alike: told once, and the walk ends there.
void WalkRun::fail(const QByteArray &where, const FileTree::Status &status, bool reading)
{
    results.failures.append({where, status.text(), reading});
    volumeReadOnly = status.isReadOnlyVolume();
}

void WalkRun::report(const char *name, RemovedKind kind, qint64 size)
{
    if (listener)
        listener(path + name, kind, size);
}

} // namespace

CleanupWalk::CleanupWalk(const RuleMatcher &rules, const std::atomic_bool &stopRequested)
    : rules(rules)
    , stopRequested(stopRequested)
{}

void CleanupWalk::setDryRun(bool on)
{
    dryRun = on;
}

void CleanupWalk::setRemovalListener(RemovalListener listener)
{
    removalListener = std::move(listener);
}

CleanupResults CleanupWalk::clean(FileTree::Folder &target, const QByteArray &targetPath)
{
    return WalkRun(rules, stopRequested, dryRun, removalListener).run(target, targetPath);
}
