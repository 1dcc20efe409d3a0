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
    return folder.isOpen() && protects(folder);
}

bool ProtectedFolders::protects(const FileTree::Folder &folder) const
{
    const std::optional<FileTree::Identity> identity = folder.identity();
    if (!identity)
        return false;
    return folders.contains(*identity) || trees.contains(*identity) ||
           (!trees.isEmpty() && isInsideTree(folder, *identity));
}

// Climbs from the folder's parent to the root of its volume, comparing each folder on the way.
// The parents are those of the folder as it is now, wherever the path led to it.
bool ProtectedFolders::isInsideTree(const FileTree::Folder &folder,
                                    const FileTree::Identity &identity) const
{
    FileTree::Identity below = identity;
    for (FileTree::Folder above = folder.parent(); above.isOpen(); above = above.parent()) {
        const std::optional<FileTree::Identity> aboveIdentity = above.identity();
        if (!aboveIdentity || *aboveIdentity == below) // the root is its own parent
            return false;
        if (trees.contains(*aboveIdentity))
            return true;
        below = *aboveIdentity;
    }
    return false;
}
