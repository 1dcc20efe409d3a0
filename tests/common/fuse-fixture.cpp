// fuse-fixture MOUNTPOINT [--hold lookup|readdir]
// A read-only FUSE file system with the faults of odd media, for the tests of the walk:
//   loop/    a folder whose sub-folder "loop" reports the same inode number as itself, and
//            so on, 64 levels deep;
//   twice/   a listing that gives the name "._twice" two times (and "keep" once);
//   gone/    a folder "vanished" that opens, but whose listing says it no longer exists;
//   slow/    6,000 entries "._00000"... whose listing gives no type, so that each is looked up.
// It prints "mounted" once it is mounted, and tells each lookup or listing in slow/ on standard
// error ("lookup NAME", "readdir slow"). With --hold it holds the first such request, prints
// "held", and answers it when a line (or the end) arrives on standard input, like a medium
// that takes its time. It ends, unmounting, on SIGTERM or when unmounted.
#define FUSE_USE_VERSION 31
#include <fuse_lowlevel.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr fuse_ino_t rootNode = FUSE_ROOT_ID;
constexpr fuse_ino_t twiceNode = 2;
constexpr fuse_ino_t goneNode = 3;
constexpr fuse_ino_t slowNode = 4;
constexpr fuse_ino_t vanishedNode = 5;
constexpr fuse_ino_t firstLoopNode = 10; // loop/ is 10, loop/loop 11, ...
constexpr fuse_ino_t loopLevels = 64;
constexpr fuse_ino_t firstTwiceFile = 1000;
constexpr fuse_ino_t firstSlowFile = 100000;
constexpr int slowEntries = 6000;
// The inode number that every level of loop/ reports.
constexpr ino_t loopInode = firstLoopNode;

enum class Hold { None, Lookup, Readdir };
Hold hold = Hold::None;

struct Listed
{
    std::string name;
    mode_t type; // 0: the listing gives no type
    fuse_ino_t node;
};

bool isLoopNode(fuse_ino_t node)
{
    return node >= firstLoopNode && node <= firstLoopNode + loopLevels;
}

bool isFolder(fuse_ino_t node)
{
    return node == rootNode || node == twiceNode || node == goneNode || node == slowNode ||
           node == vanishedNode || isLoopNode(node);
}

std::string slowName(int index)
{
    char name[16];
    std::snprintf(name, sizeof name, "._%05d", index);
    return name;
}

struct stat attributesOf(fuse_ino_t node)
{
    struct stat attributes = {};
    attributes.st_ino = isLoopNode(node) ? loopInode : node;
    attributes.st_mode = isFolder(node) ? S_IFDIR | 0755 : S_IFREG | 0644;
    attributes.st_nlink = isFolder(node) ? 2 : 1;
    attributes.st_size = isFolder(node) ? 0 : 1;
    return attributes;
}

const std::vector<Listed> &slowListing()
{
    static const std::vector<Listed> listing = [] {
        std::vector<Listed> slow;
        for (int i = 0; i < slowEntries; ++i)
            slow.push_back({slowName(i), 0, firstSlowFile + fuse_ino_t(i)});
        return slow;
    }();
    return listing;
}

std::vector<Listed> listingOf(fuse_ino_t node)
{
    if (node == rootNode)
        return {{"loop", S_IFDIR, firstLoopNode},
                {"twice", S_IFDIR, twiceNode},
                {"gone", S_IFDIR, goneNode},
                {"slow", S_IFDIR, slowNode}};
    if (isLoopNode(node))
        return node < firstLoopNode + loopLevels ? std::vector<Listed>{{"loop", S_IFDIR, node + 1}}
                                                 : std::vector<Listed>{};
    if (node == goneNode)
        return {{"vanished", S_IFDIR, vanishedNode}};
    if (node == twiceNode)
        return {{"._twice", S_IFREG, firstTwiceFile},
                {"._twice", S_IFREG, firstTwiceFile},
                {"keep", S_IFREG, firstTwiceFile + 1}};
    return node == slowNode ? slowListing() : std::vector<Listed>{};
}

fuse_ino_t childOf(fuse_ino_t parent, const char *name)
{
    if (parent == slowNode) {
        char *end = nullptr;
        const long index = std::strncmp(name, "._", 2) == 0 ? std::strtol(name + 2, &end, 10) : -1;
        return index >= 0 && index < slowEntries && *end == '\0' && slowName(int(index)) == name
                   ? firstSlowFile + fuse_ino_t(index)
                   : 0;
    }
    for (const Listed &entry : listingOf(parent))
        if (entry.name == name)
            return entry.node;
    return 0;
}

void tell(const char *what, const char *name)
{
    std::fprintf(stderr, "%s %s\n", what, name);
}

// Holds the first request of the kind asked for until the test lets it go.
void holdIf(Hold kind)
{
    if (hold != kind)
        return;
    hold = Hold::None;
    std::printf("held\n");
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return; // the end of the input lets it go as well
}

void lookup(fuse_req_t request, fuse_ino_t parent, const char *name)
{
    const fuse_ino_t node = childOf(parent, name);
    if (parent == slowNode) {
        tell("lookup", name);
        holdIf(Hold::Lookup);
    }
    if (node == 0) {
        fuse_reply_err(request, ENOENT);
        return;
    }
    fuse_entry_param entry = {};
    entry.ino = node;
    entry.attr = attributesOf(node);
    fuse_reply_entry(request, &entry);
}

void getattr(fuse_req_t request, fuse_ino_t node, fuse_file_info *)
{
    const struct stat attributes = attributesOf(node);
    fuse_reply_attr(request, &attributes, 0);
}

void readdir(fuse_req_t request, fuse_ino_t node, size_t size, off_t offset, fuse_file_info *)
{
    if (node == vanishedNode) {
        fuse_reply_err(request, ENOENT);
        return;
    }
    if (node == slowNode) {
        tell("readdir", "slow");
        holdIf(Hold::Readdir);
    }
    const std::vector<Listed> listing = listingOf(node);
    std::vector<char> buffer(size);
    size_t used = 0;
    for (size_t i = size_t(offset); i < listing.size(); ++i) {
        struct stat attributes = {};
        attributes.st_ino = listing[i].node;
        attributes.st_mode = listing[i].type;
        const size_t length = fuse_add_direntry(request, buffer.data() + used, size - used,
                                                listing[i].name.c_str(), &attributes, off_t(i + 1));
        if (length > size - used)
            break;
        used += length;
    }
    fuse_reply_buf(request, buffer.data(), used);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[2], "--hold") == 0)
        hold = std::strcmp(argv[3], "lookup") == 0 ? Hold::Lookup : Hold::Readdir;
    else if (argc != 2) {
        std::fprintf(stderr, "usage: fuse-fixture MOUNTPOINT [--hold lookup|readdir]\n");
        return 2;
    }
    fuse_lowlevel_ops operations = {};
    operations.lookup = lookup;
    operations.getattr = getattr;
    operations.readdir = readdir;
    char program[] = "fuse-fixture";
    char *fuseArguments[] = {program, nullptr};
    fuse_args arguments = FUSE_ARGS_INIT(1, fuseArguments);
    fuse_session *session = fuse_session_new(&arguments, &operations, sizeof operations, nullptr);
    if (!session || fuse_set_signal_handlers(session) != 0 ||
        fuse_session_mount(session, argv[1]) != 0) {
        std::fprintf(stderr, "fuse-fixture: cannot mount %s\n", argv[1]);
        return 1;
    }
    std::printf("mounted\n");
    std::fflush(stdout);
    const int result = fuse_session_loop(session);
    fuse_session_unmount(session);
    fuse_remove_signal_handlers(session);
    fuse_session_destroy(session);
    return result == 0 ? 0 : 1;
}
