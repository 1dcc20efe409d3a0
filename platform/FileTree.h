#pragma once

#include <QtGlobal>

#include <cstddef>
#include <memory>
#include <optional>

// Folders reached through open directory handles rather than path strings, so that a walk
// below a folder never follows a link out of it and removes names by their own bytes.
namespace FileTree {

enum class EntryKind : unsigned char { File, Folder, Link };

// Where a folder lives; a folder re-opened through ".." must have the same identity.
struct Identity
{
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode;
    }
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
        other.handle = -1;
    }
    Folder &operator=(Folder &&other) noexcept;
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // The folder at a path as the user named it: a link there is followed.
    static Folder open(const char *path);
    // A folder inside this one; never through a link.
    Folder child(const char *name) const;
    // The folder holding this one; check its identity before trusting it.
    Folder parent() const;

    bool isOpen() const { return handle >= 0; }
    void close();
    std::optional<Identity> identity() const;

    // The size of an entry itself (a link's own size, not its target's).
    std::optional<qint64> entrySize(const char *name) const;
    // True when the entry is a link that leads to a folder.
    bool linksToFolder(const char *name) const;
    bool removeFile(const char *name) const;
    bool removeFolder(const char *name) const;

private:
    explicit Folder(int handle)
        : handle(handle)
    {}
    friend class FolderReader;
    int handle = -1;
};

// One entry as a folder's listing gives it. The name is valid until the next read.
struct Entry
{
    const char *name = nullptr;
    std::size_t length = 0;
    EntryKind kind = EntryKind::File;
};

// Reads a folder's entries ("." and ".." left out) through one buffer reused for every
// folder of a walk. The kind comes from the listing; the entry is examined only where the
// file system does not say.
class FolderReader
{
public:
    FolderReader();
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // Starts reading a freshly opened folder.
    void start(const Folder &folder);
    // The next entry; false at the end or when the folder cannot be read further.
    bool next(Entry &entry);

private:
    bool fill();

    std::unique_ptr<char[]> buffer;
    int handle = -1;
    long filled = 0;
    long offset = 0;
};

} // namespace FileTree
