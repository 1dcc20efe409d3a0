/*
 * Points the environment variables and QSettings at folders below one temporary root, then stores
 * the first-run flag there when the test wants to start past it.
 */
#include "tests/common/TestEnvironment.h"

#include <QDir>
#include <QSettings>

namespace {
// Where the program keeps its settings.
const QString Organization = QStringLiteral("Tarnwick");
const QString Application = QStringLiteral("Brisklo");
} // namespace

TestEnvironment::TestEnvironment(Start start)
{
    QDir(root.path()).mkpath(QStringLiteral(".config"));
    QDir(root.path()).mkpath(QStringLiteral("runtime"));
    // The XDG rules want the runtime folder open to its owner alone, and Qt checks its
    // permissions.
    QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", root.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", root.filePath(QStringLiteral("runtime")).toLocal8Bit());
    // Where the history of cleanups goes, on Linux and on Windows.
    qputenv("XDG_STATE_HOME", stateHome().toLocal8Bit());
    qputenv("LOCALAPPDATA", QDir::toNativeSeparators(stateHome()).toLocal8Bit());
    // Must come before the first QSettings object, since a new path has no effect on existing
    // ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configHome());
    if (start == Start::PastFirstRun)
        QSettings(Organization, Application).setValue(QStringLiteral("FirstRun"), false);
}

QString TestEnvironment::configHome() const
{
    return root.filePath(QStringLiteral(".config"));
}

QString TestEnvironment::stateHome() const
{
    return root.filePath(QStringLiteral(".local/state"));
}

void TestEnvironment::clearSettings() const
{
    // This drops FirstRun too, so even after PastFirstRun the next start counts as the first.
    QSettings(Organization, Application).clear();
}
