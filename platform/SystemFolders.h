#pragma once

#include <QByteArray>
#include <QList>

// The folders that hold the operating system and its programs, which no cleanup walks.
namespace SystemFolders {

struct ProtectedFolder
{
    QByteArray path;   // in the system's own form
    bool withContents; // every folder inside it is protected too
};

// On Linux the root folder alone: the user's own folders, /home, /media and /mnt stay
// cleanable. On Windows the system drive's root, and with everything inside them the Windows
// folder, the Program Files folders and ProgramData. A folder may be named more than once.
QList<ProtectedFolder> list();

} // namespace SystemFolders
