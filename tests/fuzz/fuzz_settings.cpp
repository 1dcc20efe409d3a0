// The settings file, any bytes: the stored rules read from it, and the same rules written back
// and read again.
#include "FuzzCheck.h"

#include "config/AppSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString settingsFile;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The settings live in a folder of the run's own, never in the user's.
    static QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QDir(home.path()).mkpath(QStringLiteral(".config/Tarnwick"));
    settingsFile = AppSettings().fileName();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static qint64 generation = 0;
    {
        QFile file(settingsFile);
        fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      file.write(reinterpret_cast<const char *>(data), qint64(size)) ==
                          qint64(size),
                  "the settings file is written");
        // A new time for every input, so that the settings store never takes a file of the
        // same size for one it has already read.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++generation),
                         QFileDevice::FileModificationTime);
    }
    const QStringList rules = ReadCleanupRules();
    fuzzCheck(!rules.isEmpty(), "there are always rules: the stored ones or the defaults");
    {
        AppSettings settings;
        settings.remove(QString());
        WriteCleanupRules(settings, rules);
    }
    fuzzCheck(ReadCleanupRules() == rules, "rules written back read the same");
    return 0;
}
