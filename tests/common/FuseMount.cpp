/*
 * Runs the fixture file system as a child process on a temporary folder and talks to it over
 * pipes. The child reports its state as lines on standard output, takes a newline as the word to
 * go on, and logs requests to standard error, which goes into a file.
 */
#include "tests/common/FuseMount.h"

#include <QFile>

#include <sys/mount.h>

namespace {
// Long enough for a machine busy with other builds; only a broken file system takes it.
constexpr int replyWaitMs = 60000;
} // namespace

FuseMount::FuseMount(Hold hold)
{
    if (!QFile::exists(QStringLiteral("/dev/fuse")) || !folder.isValid())
        return;
    QStringList arguments = {folder.path()};
    if (hold != Hold::Nothing)
        arguments << QStringLiteral("--hold")
                  << (hold == Hold::FirstLookup ? QStringLiteral("lookup")
                                                : QStringLiteral("readdir"));
    // The log lies beside the folder, not in it, where the mount would cover it.
    fileSystem.setStandardErrorFile(folder.path() + QStringLiteral(".requests"));
    fileSystem.start(QStringLiteral(FUSE_FIXTURE_PATH), arguments);
    mounted = waitForLine("mounted\n");
}

FuseMount::~FuseMount()
{
    fileSystem.closeWriteChannel(); // lets a held request go
    fileSystem.terminate();
    if (!fileSystem.waitForFinished(replyWaitMs))
        fileSystem.kill();
    ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH); // when it was killed
    QFile::remove(folder.path() + QStringLiteral(".requests"));
}

bool FuseMount::waitUntilHeld()
{
    return waitForLine("held\n");
}

void FuseMount::release()
{
    fileSystem.write("\n");
    fileSystem.waitForBytesWritten(replyWaitMs);
}

QStringList FuseMount::requests() const
{
    QFile log(folder.path() + QStringLiteral(".requests"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The newline that ends the last request would otherwise add an empty entry.
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

bool FuseMount::waitForLine(const QByteArray &line)
{
    // Output may arrive in pieces, so this waits until a whole line is there; a child that ends or
    // stays silent gives false.
    while (!fileSystem.canReadLine())
        if (!fileSystem.waitForReadyRead(replyWaitMs))
            return false;
    return fileSystem.readLine() == line;
}
