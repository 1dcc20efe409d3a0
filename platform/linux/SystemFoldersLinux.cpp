#include "platform/SystemFolders.h"

#include "platform/FileTree.h"

namespace SystemFolders {

// What lies below "/" is the users' as much as the system's (home folders, mounted drives), so
// only the root itself is kept from a cleanup.
QList<ProtectedFolder> list()
{
    return {{FileTree::systemRoot(), false}};
}

} // namespace SystemFolders
