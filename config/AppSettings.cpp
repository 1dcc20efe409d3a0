#include "config/AppSettings.h"

#include <algorithm>

namespace {
const QString FirstRunKey = QStringLiteral("FirstRun");
const QString RunHiddenKey = QStringLiteral("RunHidden");
const QString AutoCleanupKey = QStringLiteral("AutoCleanup");
const QString SilentAutoCleanupKey = QStringLiteral("SilentAutoCleanup");
const QString LastCleanupFolderKey = QStringLiteral("LastCleanupFolder");
const QString SiteHostKey = QStringLiteral("SiteHost");
const QString RulesArray = QStringLiteral("rules");
const QString RuleKey = QStringLiteral("rule");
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

QStringList ReadCleanupRules()
{
    AppSettings settings;
    // The entries actually stored, numbered from 1 as the array writes them, up to its stored
    // size: a damaged size alone never makes this loop or allocate past what is there.
    const int size = settings.beginReadArray(RulesArray);
    QList<int> indexes;
    for (const QString &group : settings.childGroups()) {
        bool isNumber = false;
        const int index = group.toInt(&isNumber);
        if (isNumber && index >= 1 && index <= size)
            indexes.append(index);
    }
    std::sort(indexes.begin(), indexes.end());
    QStringList rules;
    for (const int index : std::as_const(indexes)) {
        settings.setArrayIndex(index - 1);
        rules.append(settings.value(RuleKey).toString());
    }
    settings.endArray();
    return rules.isEmpty() ? DefaultCleanupRules() : rules;
}

void WriteCleanupRules(QSettings &settings, const QStringList &rules)
{
    settings.beginWriteArray(RulesArray);
    for (int i = 0; i < rules.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(RuleKey, rules.at(i));
    }
    settings.endArray();
}
