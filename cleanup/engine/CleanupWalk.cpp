#include "cleanup/engine/CleanupWalk.h"

#include "cleanup/engine/RuleMatcher.h"
#include "cleanup/engine/SaturatingSum.h"
#include "platform/FileTree.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace {

using FileTree::EntryKind;

// Folders kept open at once below the target; deeper ones are closed and re-opened later.
constexpr std::size_t maxOpenFolders = 48;
// Removals between two checks that the folder removed from is still inside the target: at
// most this many entries go after a folder was moved out.
constexpr int removalsBetweenPlaceChecks = 64;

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

// The same kept entry: the same action on the same name.
bool isSameEntry(const char *a, const char *b)
{
    return a[0] == b[0] && std::strcmp(a + nameOffset, b + nameOffset) == 0;
}

struct IdentityHash
{
    std::size_t operator()(const FileTree::Identity &identity) const
    {
        return std::hash<quint64>()((identity.object ^ identity.objectHigh) * 31 + identity.volume);
    }
};

// One folder on the walk's stack with its listing still to be worked through.
struct Frame
{
    FileTree::Folder folder; // closed while far below the top of the stack
    // Checked when the folder is re-opened, and against folder loops; taken where the volume
    // needs it for those, else only when the folder is closed. None where the system cannot
    // tell.
    std::optional<FileTree::Identity> identity;
    std::size_t firstEntry = 0; // its kept entries: order[firstEntry, endEntry)
    std::size_t nextEntry = 0;
    std::size_t endEntry = 0;
    std::size_t nameStoreMark = 0; // the name store's size before this folder's names
    std::size_t ownRecord = 0;     // this folder's record in its parent's names
    int pathLength = 0;
    bool removeAll = false;
    // Something inside stays (a failure, another mount, a branch given up), so the folder
    // cannot go: a dry run does not count it.
    bool keepsSomething = false;
};

QString reasonOtherFileSystem()
{
    //: Why the cleanup left a folder, after "Not removed: " in the details' Result column
    return QCoreApplication::translate(
        "CleanupWalk", "another file system is mounted there; it was left as it is");
}

QString reasonFolderLoop()
{
    //: Why the cleanup left a folder, after "Not removed: " in the details' Result column
    return QCoreApplication::translate("CleanupWalk",
                                       "this folder is also one of the folders it is in "
                                       "(a file system loop); it was left as it is");
}

QString reasonMovedBranch()
{
    //: Why the cleanup left a folder, after "Not removed: " in the details' Result column
    return QCoreApplication::translate("CleanupWalk",
                                       "a folder of this branch was moved during the cleanup; "
                                       "the rest of the branch was left as it is");
}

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
        , reader(stopRequested)
    {}

    CleanupResults run(FileTree::Folder &target, const QByteArray &targetPath);

private:
    const char *nameOf(std::size_t record) const { return names.data() + record + nameOffset; }
    Action actionOf(std::size_t record) const { return Action(names[record]); }
    void push(FileTree::Folder folder, std::optional<FileTree::Identity> identity,
              std::size_t record, bool removeAll);
    void pop();
    void list(Frame &frame);
    bool keep(Action action, const char *name, std::size_t length);
    void handle(std::size_t record);
    void descend(std::size_t record, bool matched);
    void finishTop();
    bool reopenParentOfTop();
    bool topIsInPlace();
    std::optional<bool> isInsideTarget(const FileTree::Folder &folder);
    void leaveMovedBranch();
    void closeFarFrames();
    bool remove(const FileTree::Folder &folder, const char *name, bool isFolder, RemovedKind kind);
    void fail(const QByteArray &where, const FileTree::Status &status, bool reading = false);
    void report(const char *name, RemovedKind kind, const FileTree::EntrySpace &space);

    const RuleMatcher &rules;
    const std::atomic_bool &stopRequested;
    const bool dryRun;
    const CleanupWalk::RemovalListener &listener;

    FileTree::FolderReader reader;
    std::vector<Frame> frames;
    // The identities of the frames' folders: a folder found among them again is a loop.
    std::unordered_set<FileTree::Identity, IdentityHash> identitiesOnPath;
    std::vector<char> names;
    std::vector<std::uint32_t> order;
    std::size_t openFrames = 0; // open frames above the target's own
    QByteArray path;            // of the top frame, with a final separator
    char separator = 0;
    bool volumeReadOnly = false;      // nothing more can be removed: the walk ends
    int removalsBeforePlaceCheck = 0; // before the top folder's place is looked at again
    quint64 targetVolume = 0;
    bool innerVolumes = false;        // the target's volume may hold volumes inside its mount
    bool identifyEveryFolder = false; // for inner volumes or folder loops
    QByteArray targetPathNow;         // where the system found the target at the last look
    CleanupResults results;
};

CleanupResults WalkRun::run(FileTree::Folder &target, const QByteArray &targetPath)
{
    path = FileTree::withFinalSeparator(targetPath);
    separator = path.back();
    const std::optional<FileTree::Identity> identity = target.identity();
    targetVolume = identity.value_or(FileTree::Identity{}).volume;
    innerVolumes = target.mayHoldInnerVolumes();
    identifyEveryFolder = innerVolumes || target.mayShowFolderLoops();
    push(std::move(target), identity, 0, false);
    // A stop may have cut a listing short: nothing more is done, not even a folder removed.
    while (!volumeReadOnly && !stopRequested.load(std::memory_order_relaxed)) {
        Frame &top = frames.back();
        if (top.nextEntry == top.endEntry) {
            if (frames.size() == 1)
                break; // the target's own folder stays
            finishTop();
            continue;
        }
        handle(order[top.nextEntry++]);
    }
    target = std::move(frames.front().folder);
    return results;
}

void WalkRun::push(FileTree::Folder folder, std::optional<FileTree::Identity> identity,
                   std::size_t record, bool removeAll)
{
    Frame frame;
    frame.folder = std::move(folder);
    frame.identity = identity;
    if (identity)
        identitiesOnPath.insert(*identity);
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
    FileTree::Status unexamined; // why an unmatched entry, maybe a folder, could not be seen
    while (reader.next(entry)) {
        if (entry.kind == EntryKind::Folder) {
            if (!keep(Action::Descend, entry.name, entry.length)) {
                frame.keepsSomething = true;
                break;
            }
            continue;
        }
        const bool matched = frame.removeAll || rules.matches(entry.name, entry.length);
        if (entry.kind == EntryKind::Unexamined) {
            if (matched)
                fail(path + entry.name, entry.failure);
            else if (unexamined.ok())
                unexamined = entry.failure;
            continue;
        }
        if (!matched)
            continue; // a file or link that stays: nothing to remember
        const bool folderLink =
            entry.kind == EntryKind::Link && frame.folder.linksToFolder(entry.name);
        if (!keep(folderLink ? Action::RemoveFolderLink : Action::RemoveFile, entry.name,
                  entry.length)) {
            frame.keepsSomething = true;
            break;
        }
    }
    // A folder gone since it was opened was removed by someone else: no failure.
    if (const FileTree::Status status = reader.status(); !status.ok()) {
        if (!status.isGone())
            fail(path.chopped(1), status, true);
    } else if (!unexamined.ok()) {
        fail(path.chopped(1), unexamined, true);
    }
    const auto first = order.begin() + std::ptrdiff_t(frame.firstEntry);
    std::sort(first, order.end(), [this](std::uint32_t a, std::uint32_t b) {
        return comesBefore(names.data() + a, names.data() + b);
    });
    // A listing that gives a name twice (some FUSE file systems) names one entry.
    order.erase(std::unique(first, order.end(),
                            [this](std::uint32_t a, std::uint32_t b) {
                                return isSameEntry(names.data() + a, names.data() + b);
                            }),
                order.end());
    frame.endEntry = order.size();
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
    const Frame &frame = frames.back();
    const char *name = nameOf(record);
    switch (actionOf(record)) {
    case Action::Descend:
        // A file or link kept was matched when listed; a folder is kept either way.
        descend(record, frame.removeAll || rules.matches(name, std::strlen(name)));
        break;
    case Action::RemoveFolderLink:
        if (remove(frame.folder, name, false, RemovedKind::Folder))
            ++results.foldersRemoved;
        break;
    case Action::RemoveFile:
        if (remove(frame.folder, name, false, RemovedKind::File))
            ++results.filesRemoved;
        break;
    }
}

void WalkRun::descend(std::size_t record, bool matched)
{
    const FileTree::Folder &folder = frames.back().folder;
    const char *name = nameOf(record);
    FileTree::Status status;
    FileTree::Folder child = folder.child(name, &status);
    const std::optional<FileTree::Identity> identity =
        identifyEveryFolder ? child.identity() : std::nullopt;
    // Another mount, or a volume of its own inside this mount (a btrfs subvolume): not the
    // target's to clean, as find -xdev sees it.
    if (status.isOtherMount() || (innerVolumes && identity && identity->volume != targetVolume)) {
        (matched ? results.failures : results.notes).append({path + name, reasonOtherFileSystem()});
        frames.back().keepsSomething = true;
        return;
    }
    // Only a broken file system (or one that numbers its folders so) shows a folder inside
    // itself; entering it would never end.
    if (identity && identitiesOnPath.count(*identity) != 0) {
        results.failures.append({path + name, reasonFolderLoop(), true});
        frames.back().keepsSomething = true;
        return;
    }
    if (!child.isOpen()) {
        if (status.isGone())
            return;
        // A folder that cannot be listed can still go when it is empty.
        if (matched && !dryRun) {
            if (!topIsInPlace())
                return;
            const FileTree::EntrySpace space =
                folder.entrySpace(name).value_or(FileTree::EntrySpace{});
            if (folder.removeFolder(name).ok()) {
                ++results.foldersRemoved;
                report(name, RemovedKind::Folder, space);
                return;
            }
        }
        if (!folder.isKeptBySystem(name))
            fail(path + name, status, true);
        return;
    }
    push(std::move(child), identity, record, matched);
}

// The listing of the top folder below the target is done: close it and, when it was matched,
// remove it.
void WalkRun::finishTop()
{
    if (!frames[frames.size() - 2].folder.isOpen() && !reopenParentOfTop()) {
        leaveMovedBranch();
        return;
    }
    Frame &top = frames.back();
    top.folder.close();
    --openFrames;
    // A real cleanup tries anyway and tells the system's refusal.
    const bool removeFolder = top.removeAll && !(dryRun && top.keepsSomething);
    const bool keepsSomething = top.keepsSomething;
    const std::size_t record = top.ownRecord;
    pop();
    frames.back().keepsSomething = frames.back().keepsSomething || keepsSomething;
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
    if (!identity || !(identity == parent.identity))
        return false;
    parent.folder = std::move(reopened);
    ++openFrames;
    return true;
}

// Before the walk's first removal and again after every removalsBetweenPlaceChecks removals,
// wherever they were: is the folder removed from still inside the target, or has it (or a
// folder above it) been moved out meanwhile? One count for the whole walk bounds what goes
// after a move without a look at every folder: a moved folder and the folders below it lose
// at most that many entries, because the next look is made from inside it unless the walk has
// left it by then. Where the system cannot say, the climb back through ".." checks each
// folder's place later.
bool WalkRun::topIsInPlace()
{
    if (removalsBeforePlaceCheck > 0) {
        --removalsBeforePlaceCheck;
        return true;
    }
    removalsBeforePlaceCheck = removalsBetweenPlaceChecks - 1;
    // The target itself may move: the walk holds it open. A folder too deep to name is left
    // to the climb back.
    if (frames.size() == 1 || isInsideTarget(frames.back().folder).value_or(true))
        return true;
    leaveMovedBranch();
    return false;
}

// By the paths the system finds now; empty when it cannot name the folder. The target's own
// path is looked up again only when the folder's does not start with it, in case the target
// itself was moved.
std::optional<bool> WalkRun::isInsideTarget(const FileTree::Folder &folder)
{
    const QByteArray where = folder.currentPath();
    if (where.isEmpty())
        return std::nullopt;
    if (!targetPathNow.isEmpty() && FileTree::isWithin(where, targetPathNow))
        return true;
    targetPathNow = frames.front().folder.currentPath();
    return !targetPathNow.isEmpty() && FileTree::isWithin(where, targetPathNow);
}

// The top folder left the target, or the walk cannot climb back from it: says so, and gives
// up the branch from the first folder it can no longer vouch for, removing nothing more there.
// The walk goes on in the folder above that one, which it holds open.
void WalkRun::leaveMovedBranch()
{
    std::size_t kept = 1;
    while (kept < frames.size() - 1 && frames[kept].folder.isOpen() &&
           isInsideTarget(frames[kept].folder).value_or(false))
        ++kept;
    results.failures.append({path.left(frames[kept].pathLength - 1), reasonMovedBranch(), true});
    for (std::size_t left = frames.size() - kept; left > 0; --left) {
        openFrames -= frames.back().folder.isOpen() ? 1 : 0;
        pop();
    }
    frames.back().keepsSomething = true;
}

// Drops the top frame with its names; the one below becomes the top.
void WalkRun::pop()
{
    const Frame &top = frames.back();
    if (top.identity)
        identitiesOnPath.erase(*top.identity);
    names.resize(top.nameStoreMark);
    order.resize(top.firstEntry);
    frames.pop_back();
    path.truncate(frames.back().pathLength);
}

// Keeps the number of open folders bounded, remembering where each closed one lives.
void WalkRun::closeFarFrames()
{
    if (openFrames <= maxOpenFolders)
        return;
    Frame &far = frames[frames.size() - openFrames];
    if (!far.identity)
        far.identity = far.folder.identity(); // to know it again when it is re-opened
    far.folder.close();
    --openFrames;
}

bool WalkRun::remove(const FileTree::Folder &folder, const char *name, bool isFolder,
                     RemovedKind kind)
{
    if (!topIsInPlace())
        return false;
    // Looked at while it is still there; a matched folder is empty by now, but keeps its blocks.
    const FileTree::EntrySpace space = folder.entrySpace(name).value_or(FileTree::EntrySpace{});
    if (!dryRun) {
        const FileTree::Status status =
            isFolder ? folder.removeFolder(name) : folder.removeFile(name);
        if (!status.ok()) {
            if (!status.isGone())
                fail(path + name, status);
            return false;
        }
    }
    report(name, kind, space);
    return true;
}

// A read-only volume refuses every removal alike: told once, and the walk ends there.
void WalkRun::fail(const QByteArray &where, const FileTree::Status &status, bool reading)
{
    results.failures.append({where, status.text(), reading});
    frames.back().keepsSomething = true;
    volumeReadOnly = volumeReadOnly || status.isReadOnlyVolume();
}

// Counts what the removal gave back. A folder is told without a size: its details sum what was
// removed inside it.
void WalkRun::report(const char *name, RemovedKind kind, const FileTree::EntrySpace &space)
{
    results.spaceFreed = saturatingSum(results.spaceFreed, space.freed);
    if (!listener)
        return;
    // The removed path is told from the top folder's own, lengthened for the call: no copy.
    const qsizetype folderPathLength = path.size();
    path.append(name);
    listener(path, kind, kind == RemovedKind::File ? space.size : 0);
    path.truncate(folderPathLength);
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
