#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The test file system of fuse-fixture (see there: a folder loop, a name listed twice, a folder
// gone when read, a slow folder), mounted on a private folder for one test case and unmounted
// when it goes away. Needs /dev/fuse and root.
class FuseMount
{
public:
    // Which first request in slow/ the file system holds until release().
    enum class Hold { Nothing, FirstLookup, FirstListing };

    explicit FuseMount(Hold hold = Hold::Nothing);
    ~FuseMount();
    FuseMount(const FuseMount &) = delete;
    FuseMount &operator=(const FuseMount &) = delete;

    bool isMounted() const { return mounted; }
    QString path(const QString &relative) const { return folder.filePath(relative); }
    // Waits until the held request has arrived.
    bool waitUntilHeld();
    // Answers the held request.
    void release();
    // The requests in slow/ so far: "lookup NAME", "readdir slow".
    QStringList requests() const;

private:
    bool waitForLine(const QByteArray &line);

    QTemporaryDir folder;
    QProcess fileSystem;
    bool mounted = false;
};
