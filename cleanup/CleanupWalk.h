#pragma once

#include <QString>

#include <atomic>
#include <functional>

class RuleMatcher;

// What one walk really removed (or, in a dry run, would remove).
struct CleanupCounts
{
    qint64 filesRemoved = 0;
    qint64 foldersRemoved = 0;
    qint64 spaceFreed = 0;
};

// Removes below a folder what the rules select. Per folder, sub-folders (and links to
// folders) come first, then files, each group in name order ignoring ASCII case. A matched
// folder is emptied completely and then removed; links are never followed. The walk keeps
// a bounded number of folders open and no recursion, so any depth of tree is cleaned.
class CleanupWalk
{
public:
    // stopRequested is read before every entry; when it turns true the walk ends early.
    CleanupWalk(const RuleMatcher &rules, const std::atomic_bool &stopRequested);

    // Count what would go, remove nothing.
    void setDryRun(bool dryRun);
    // Told each removed (or, in a dry run, would-be-removed) path.
    void setRemovalListener(std::function<void(const QString &path)> listener);

    // Cleans below the folder (a link naming it is followed); the folder itself stays.
    CleanupCounts clean(const QString &folder);

private:
    const RuleMatcher &rules;
    const std::atomic_bool &stopRequested;
    bool dryRun = false;
    std::function<void(const QString &path)> removalListener;
};
