#include "config/AppSettings.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <filesystem>

namespace {
const QString FirstRunKey = QStringLiteral("FirstRun");
const QString RunHiddenKey = QStringLiteral("RunHidden");
const QString AutoCleanupKey = QStringLiteral("AutoCleanup");
const QString SilentAutoCleanupKey = QStringLiteral("SilentAutoCleanup");
const QString IncludeUsbDisksKey = QStringLiteral("IncludeUsbDisks");
const QString LastCleanupFolderKey = QStringLiteral("LastCleanupFolder");
const QString SiteHostKey = QStringLiteral("SiteHost");
const QString RulesArray = QStringLiteral("rules");
const QString RuleKey = QStringLiteral("rule");
const QString SizeKey = QStringLiteral("size");

// True when every line is one the store writes: a [section], a key=value, a comment or nothing,
// in UTF-8, and the last line is complete.
bool looksLikeStoredSettings(const QByteArray &content)
{
    if (!QByteArrayView(content).isValidUtf8() || content.contains('\0'))
        return false;
    if (!content.isEmpty() && !content.endsWith('\n'))
        return false;
    for (QByteArray line : content.split('\n')) {
        line = line.trimmed();
        const bool understood = line.isEmpty() || line.startsWith(';') || line.startsWith('#') ||
                                (line.startsWith('[') && line.endsWith(']')) || line.contains('=');
        if (!understood)
            return false;
    }
    return true;
}

QString damagedText()
{
    //: Why the stored rules cannot be read, as in "The stored cleanup rules in FILE could not
    //: be read: the file is damaged."
    return QCoreApplication::translate("AppSettings", "the file is damaged");
}

// Why the settings cannot be read, or nothing when they can or when no file exists (where
// the store keeps its values in a file).
QString problemOfStore(const QSettings &settings)
{
    std::error_code error;
    const std::filesystem::path file(settings.fileName().toStdU16String());
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        if (settings.status() == QSettings::NoError)
            return {};
        //: Why the stored rules cannot be read, as in "The stored cleanup rules in FILE could
        //: not be read: the settings cannot be read."
        return QCoreApplication::translate("AppSettings", "the settings cannot be read");
    }
    if (status.type() == std::filesystem::file_type::none)
        return QString::fromLocal8Bit(error.message());
    if (status.type() == std::filesystem::file_type::directory)
        //: Why the stored rules cannot be read, as in "The stored cleanup rules in FILE could not
        //: be read: it is a folder."
        return QCoreApplication::translate("AppSettings", "it is a folder");
    QFile stored(settings.fileName());
    if (!stored.open(QIODevice::ReadOnly))
        return stored.errorString();
    const QByteArray content = stored.readAll();
    if (stored.error() != QFileDevice::NoError)
        return stored.errorString();
    if (settings.status() != QSettings::NoError || !looksLikeStoredSettings(content))
        return damagedText();
    return {};
}
} // namespace

AppSettings::AppSettings()
    : QSettings(QStringLiteral("Tarnwick"), QStringLiteral("Brisklo"))
{}

bool AppSettings::firstRun() const
{
    return value(FirstRunKey, true).toBool();
}

void AppSettings::setFirstRun(bool on)
{
    setValue(FirstRunKey, on);
}

bool AppSettings::runHidden() const
{
    return value(RunHiddenKey, true).toBool();
}

void AppSettings::setRunHidden(bool on)
{
    setValue(RunHiddenKey, on);
}

bool AppSettings::autoCleanup() const
{
    return value(AutoCleanupKey, true).toBool();
}

void AppSettings::setAutoCleanup(bool on)
{
    setValue(AutoCleanupKey, on);
}

bool AppSettings::silentAutoCleanup() const
{
    return value(SilentAutoCleanupKey, true).toBool();
}

void AppSettings::setSilentAutoCleanup(bool on)
{
    setValue(SilentAutoCleanupKey, on);
}

bool AppSettings::includeUsbDisks() const
{
    return value(IncludeUsbDisksKey, false).toBool();
}

void AppSettings::setIncludeUsbDisks(bool on)
{
    setValue(IncludeUsbDisksKey, on);
}

QString AppSettings::lastCleanupFolder() const
{
    return value(LastCleanupFolderKey).toString();
}

void AppSettings::setLastCleanupFolder(const QString &folder)
{
    setValue(LastCleanupFolderKey, folder);
}

QString AppSettings::siteHost() const
{
    return value(SiteHostKey, DefaultSiteHost()).toString();
}

void AppSettings::setSiteHost(const QString &host)
{
    setValue(SiteHostKey, host);
}

QString DefaultSiteHost()
{
    return QStringLiteral("www.tarnwick.com");
}

QStringList DefaultCleanupRules()
{
    return {QStringLiteral(".Spotlight-V100"), QStringLiteral(".Trashes"),
            QStringLiteral(".fseventsd"),      QStringLiteral("._*"),
            QStringLiteral("thumbs.db"),       QStringLiteral(".ds_store")};
}

QStringList ReadCleanupRules(QString *unreadable)
{
    AppSettings settings;
    QString problem = problemOfStore(settings);
    // The entries actually stored, numbered from 1 as the array writes them, up to its stored
    // size: a damaged size alone never makes this loop or allocate past what is there.
    const int size = settings.beginReadArray(RulesArray);
    const bool sizeStored = settings.contains(SizeKey);
    bool sizeIsNumber = false;
    settings.value(SizeKey).toInt(&sizeIsNumber);
    QList<int> indexes;
    bool entriesStored = false;
    for (const QString &group : settings.childGroups()) {
        bool isNumber = false;
        const int index = group.toInt(&isNumber);
        entriesStored = entriesStored || isNumber;
        if (isNumber && index >= 1 && index <= size)
            indexes.append(index);
    }
    std::sort(indexes.begin(), indexes.end());
    QStringList rules;
    rules.reserve(indexes.size());
    for (const int index : std::as_const(indexes)) {
        settings.setArrayIndex(index - 1);
        rules.append(settings.value(RuleKey).toString());
    }
    settings.endArray();
    // The store writes the size after the entries: entries without a size were cut off. A size
    // that is no count (negative, not a number) is damage too; 0 is the empty list.
    if (problem.isEmpty() && entriesStored && !sizeStored)
        //: Why the stored rules cannot be read, as in "The stored cleanup rules in FILE could
        //: not be read: the rule list is cut off."
        problem = QCoreApplication::translate("AppSettings", "the rule list is cut off");
    if (problem.isEmpty() && sizeStored && (!sizeIsNumber || size < 0))
        problem = damagedText();
    if (unreadable)
        *unreadable = problem;
    if (!problem.isEmpty() || rules.isEmpty())
        return DefaultCleanupRules();
    return rules;
}

void WriteCleanupRules(QSettings &settings, const QStringList &rules)
{
    // The old list goes first: a shorter list would leave the entries past its size behind,
    // and an empty one, which stands for the defaults, the user's old rules.
    settings.remove(RulesArray);
    settings.beginWriteArray(RulesArray);
    for (int i = 0; i < rules.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(RuleKey, rules.at(i));
    }
    settings.endArray();
}
