#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Folders reached through open handles rather than path strings, so that a walk below a
// folder never follows a link out of it and removes names by their own bytes.
//
// Paths and names travel in the system's own form: the exact bytes that name one entry, even
// where they are not valid text. Text is made from them for display only.
namespace FileTree {

// Unexamined: the listing gives no kind and the entry could not be looked at (Entry::failure).
enum class EntryKind : unsigned char { File, Folder, Link, Unexamined };

// Where a folder lives; a folder re-opened through its parent must have the same identity.
// object is 128 bits wide: some file systems (ReFS) number their files that wide, and reuse
// the lower 64 bits; objectHigh is 0 wherever numbers are narrower.
struct Identity
{
    quint64 volume = 0;
    quint64 object = 0;
    quint64 objectHigh = 0;
    bool operator==(const Identity &other) const
    {
        return volume == other.volume && object == other.object && objectHigh == other.objectHigh;
    }
};

// What one entry takes. size: its own size in bytes (a link's own, not its target's).
// freed: what its volume gets back when it goes, the space allocated to it rather than its
// size: a sparse file's holes and a compressed file's savings take nothing, a folder's own
// blocks count, and a file with other hard links frees nothing while they stay.
struct EntrySpace
{
    qint64 size = 0;
    qint64 freed = 0;
};

// The outcome of one call on the file system: success, or the system's reason for refusing.
class Status
{
public:
    Status() = default;
    // The system's own error code; 0 is success.
    static Status fromSystemCode(int code);

    bool ok() const { return code == 0; }
    // The entry is no longer there as it was listed (removed or replaced meanwhile).
    bool isGone() const;
    // The whole volume refuses changes: no further removal on it can succeed.
    bool isReadOnlyVolume() const;
    // A folder was not opened because something else is mounted on it.
    bool isOtherMount() const;
    // The system's words for the failure.
    QString text() const;

private:
    int code = 0;
};

// An open folder. Move-only; closes itself.
class Folder
{
public:
    Folder() = default;
    ~Folder() { close(); }
    Folder(Folder &&other) noexcept
        : handle(other.handle)
    {
        other.handle = closedHandle;
    }
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // The folder at a path as the user named it: a link there is followed.
    static Folder open(const QByteArray &path, Status *status = nullptr);
    // A folder inside this one; never through a link, and never onto another mount (another
    // file system, or a second mount of a folder of this one): see Status::isOtherMount().
    // A volume of its own inside the same mount (a btrfs subvolume) is opened: compare the
    // identity's volume to tell it.
    Folder child(const char *name, Status *status = nullptr) const;
    // The folder holding this one; check its identity before trusting it.
    Folder parent() const;
    // Calls found with the identity of each folder holding this one, from its parent up to
    // the root, until found returns true. Those folders are opened for their identity alone,
    // so one that the user may not list counts as well. Not ok, with the system's reason,
    // when a folder on the way cannot be reached: the climb did not finish.
    Status climb(const std::function<bool(const Identity &)> &found) const;
    // Where the system finds this folder at this moment, as an absolute path; empty when it
    // cannot say (a path too long to name). See isWithin().
    QByteArray currentPath() const;
    // True when the volume may hold volumes of its own inside one mount (btrfs subvolumes),
    // which only the identity's volume tells apart.
    bool mayHoldInnerVolumes() const;
    // True when the volume may show a folder inside itself, or two folders with one identity:
    // only a file system that reports numbers of its own (FUSE, network shares) can. Elsewhere
    // the kernel keeps every folder in one place, and a walk that never crosses a mount cannot
    // come round to a folder again.
    bool mayShowFolderLoops() const;
    // True when name, in this folder, is a folder that the file system keeps for itself at
    // its volume's root, which users are not meant to read (lost+found of ext2/3/4).
    bool isKeptBySystem(const char *name) const;

    bool isOpen() const { return handle != closedHandle; }
    void close();
    std::optional<Identity> identity() const;

    // The size of an entry itself (a link's own, not its target's), and what removing it gives
    // back to the volume. See EntrySpace.
    std::optional<EntrySpace> entrySpace(const char *name) const;
    // True when the entry is a link that leads to a folder.
    bool linksToFolder(const char *name) const;
    Status removeFile(const char *name) const;
    Status removeFolder(const char *name) const;

    // Bytes free on the folder's volume, as available to the current user.
    std::optional<qint64> bytesAvailable() const;
    // Writes everything cached for the folder's volume to its device.
    void flushVolume() const;

private:
    // The system's handle of the open folder; its meaning is the implementation's.
    using Handle = std::intptr_t;
    static constexpr Handle closedHandle = -1;

    explicit Folder(Handle handle)
        : handle(handle)
    {}
    friend class FolderReader;
    Handle handle = closedHandle;
};

// One entry as a folder's listing gives it. The name is valid until the next read.
struct Entry
{
    const char *name = nullptr;
    std::size_t length = 0;
    EntryKind kind = EntryKind::File;
    Status failure; // why an Unexamined entry could not be looked at
};

// Reads a folder's entries (the folder itself and its parent left out) through one buffer
// reused for every folder of a walk. The kind comes from the listing; the entry is examined
// only where the listing does not say. An entry gone since the listing is left out.
class FolderReader
{
public:
    // Once stopRequested turns true, no further entry is given: it is read before each one,
    // so neither another batch of the listing nor another entry's examination waits on a slow
    // medium after a stop.
    explicit FolderReader(const std::atomic_bool &stopRequested);
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // Starts reading a freshly opened folder.
    void start(const Folder &folder);
    // The next entry; false at the end, when the folder cannot be read further, or on a stop.
    bool next(Entry &entry);
    // Why reading stopped before the end; ok after a complete listing or a stop.
    Status status() const;

private:
    // Read before each batch of the listing and before each entry's examination.
    bool stopped() const { return stopRequested.load(std::memory_order_relaxed); }

    const std::atomic_bool &stopRequested;
    struct State;
    std::unique_ptr<State> state;
};

// The system's form of a path typed or chosen as text.
QByteArray pathFromText(const QString &text);
// A path for people to read; bytes that are not text show as replacement characters.
QString textFromPath(const QByteArray &path);
// Whether a folder's current path is the ancestor's or lies below it.
bool isWithin(const QByteArray &path, const QByteArray &ancestor);
// The path ending with the system's separator (added when missing).
QByteArray withFinalSeparator(const QByteArray &path);
// The root of the system's volume: "/", or the system drive's root on Windows (see SystemFolders).
QByteArray systemRoot();

} // namespace FileTree
