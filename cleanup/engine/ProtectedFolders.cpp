/*
 * Decides whether a folder is off limits by comparing file system identities, its own first and
 * then those of the folders above it. Folders protected alone and folders protected with their
 * contents are kept in separate lists, and the climb towards the root consults the second list
 * alone.
 */
#include "cleanup/engine/ProtectedFolders.h"

#include "platform/SystemFolders.h"

#include <QtGlobal>

ProtectedFolders ProtectedFolders::ofSystem()
{
    ProtectedFolders protectedFolders;
    for (const SystemFolders::ProtectedFolder &folder : SystemFolders::list())
        protectedFolders.add(folder.path, folder.withContents);
    const QByteArray declared = qgetenv("BRISKLO_PROTECTED_FOLDER");
    if (!declared.isEmpty())
        protectedFolders.add(declared, true);
    return protectedFolders;
}

void ProtectedFolders::add(const QByteArray &path, bool withContents)
{
    const std::optional<FileTree::Identity> identity = FileTree::Folder::open(path).identity();
    if (identity)
        (withContents ? trees : folders).append(*identity);
}

bool ProtectedFolders::protects(const QByteArray &path) const
{
    const FileTree::Folder folder = FileTree::Folder::open(path);
    FileTree::Status climbFailure;
    // The climb's status is read last, after protects has filled it: a failed climb makes that
    // call return true, which must not count here as found protected.
    return folder.isOpen() && protects(folder, &climbFailure) && climbFailure.ok();
}

// The climb compares each folder above this one, wherever the path led to it, up to the root.
bool ProtectedFolders::protects(const FileTree::Folder &folder,
                                FileTree::Status *climbFailure) const
{
    const std::optional<FileTree::Identity> identity = folder.identity();
    if (!identity)
        return false;
    if (folders.contains(*identity) || trees.contains(*identity))
        return true;
    // Without trees no folder above can matter, so the climb is saved.
    if (trees.isEmpty())
        return false;
    bool inside = false;
    const FileTree::Status climbed = folder.climb([this, &inside](const FileTree::Identity &above) {
        inside = trees.contains(above);
        return inside;
    });
    if (climbFailure)
        *climbFailure = climbed;
    // An unfinished climb may have missed a protected tree, so it counts as protected.
    return inside || !climbed.ok();
}
