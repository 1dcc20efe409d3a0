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
    // Whether the open folder is a protected one or lies inside one protected with its contents.
    bool protects(const FileTree::Folder &folder) const;
    // The same for the folder at a path as the user named it; false when it cannot be opened.
    bool protects(const QByteArray &path) const;

private:
    bool isInsideTree(const FileTree::Folder &folder, const FileTree::Identity &identity) const;

    QList<FileTree::Identity> folders; // each folder alone
    QList<FileTree::Identity> trees;   // each folder with everything inside it
};
