#pragma once

#include "platform/FileTree.h"

#include <QByteArray>
#include <QList>

// Folders that no cleanup walks, known by identity rather than by path: a target that reaches
// one under another spelling, through a link or through a second mount of it is refused too.
class ProtectedFolders
{
public:
    ProtectedFolders() = default;
    // The folders that hold the operating system (see SystemFolders). Tests add a folder of
    // their own, with everything inside it, through the environment variable
    // BRISKLO_PROTECTED_FOLDER: it can only add to the list, never take from it.
    static ProtectedFolders ofSystem();

    // Protects the folder at the path, and with withContents every folder inside it as well.
    // A path that cannot be opened protects nothing.
    void add(const QByteArray &path, bool withContents);
    // Whether the open folder is a protected one or lies inside one protected with its
    // contents. A folder whose place cannot be checked, as the climb to its root did not
    // finish, is refused as well: climbFailure then holds the system's reason (ok otherwise).
    bool protects(const FileTree::Folder &folder, FileTree::Status *climbFailure = nullptr) const;
    // Whether the folder at a path as the user named it is found to be protected; false when
    // it cannot be opened or its place cannot be checked, which the cleanup itself refuses.
    bool protects(const QByteArray &path) const;

private:
    QList<FileTree::Identity> folders; // each folder alone
    QList<FileTree::Identity> trees;   // each folder with everything inside it
};
