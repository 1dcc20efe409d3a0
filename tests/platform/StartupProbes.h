#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

// Copies of the probe, a small program that calls the start-up entry's functions as Brisklo
// does, each in a folder of its own, so that a test sees the entry as another copy of the
// program, or the same one moved, would.
class StartupProbes
{
public:
    // Copies the probe into folder (created below the temporary places) and returns its path,
    // with the probe's own suffix ("brisklo.exe" on Windows); empty when it could not.
    QString install(const QString &folder)
    {
        QDir(places.path()).mkpath(folder);
        const QString suffix = QFileInfo(QStringLiteral(PROBE_PATH)).suffix();
        const QString path =
            places.path() + '/' + folder + "/brisklo" + (suffix.isEmpty() ? "" : '.' + suffix);
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(PROBE_PATH), path))
            return {};
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }

    // The probe's exit status for command ("set", "isset", "remove"); -1 when it crashed.
    static int run(const QString &probe, const QString &command)
    {
        QProcess process;
        process.start(probe, {command});
        process.waitForFinished();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString filePath(const QString &name) const { return places.filePath(name); }

private:
    QTemporaryDir places;
};
