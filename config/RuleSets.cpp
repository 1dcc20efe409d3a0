#include "config/RuleSets.h"

#include "config/AppSettings.h"

#include <QtGlobal>

#include <algorithm>

namespace RuleSets {

const QList<RuleSet> &all()
{
    static const QList<RuleSet> sets = {
        //: A rule set in the menu of "Add rules for…": the files and folders macOS leaves on a
        //: drive
        {QStringLiteral("macos"), QT_TRANSLATE_NOOP("RuleSets", "macOS"),
         DefaultCleanupRules() +
             QStringList{QStringLiteral(".TemporaryItems"),
                         QStringLiteral(".DocumentRevisions-V100"), QStringLiteral(".apdisk"),
                         QStringLiteral(".AppleDouble"), QStringLiteral(".AppleDB"),
                         QStringLiteral(".AppleDesktop"),
                         QStringLiteral(".com.apple.timemachine.donotpresent"),
                         // A folder's custom icon: the name ends with a carriage return.
                         QStringLiteral("Icon\r")}},
        //: A rule set in the menu of "Add rules for…": the files and folders Windows leaves on a
        //: drive
        {QStringLiteral("windows"),
         QT_TRANSLATE_NOOP("RuleSets", "Windows"),
         {QStringLiteral("desktop.ini"), QStringLiteral("$RECYCLE.BIN"),
          QStringLiteral("ehthumbs.db"), QStringLiteral("Thumbs.db")}},
        //: A rule set in the menu of "Add rules for…": what the desktops of Linux (GNOME, KDE and
        //: the like) leave on a drive
        {QStringLiteral("linux"),
         QT_TRANSLATE_NOOP("RuleSets", "Linux desktops"),
         {QStringLiteral(".Trash-*"), QStringLiteral(".directory")}},
    };
    return sets;
}

const RuleSet *named(const QString &name)
{
    const QList<RuleSet> &sets = all();
    const auto found = std::find_if(sets.cbegin(), sets.cend(),
                                    [&name](const RuleSet &set) { return set.name == name; });
    return found == sets.cend() ? nullptr : &*found;
}

QStringList missingFrom(const QStringList &rules, const RuleSet &set)
{
    QStringList missing;
    for (const QString &rule : set.rules) {
        if (!rules.contains(rule, Qt::CaseInsensitive) &&
            !missing.contains(rule, Qt::CaseInsensitive))
            missing.append(rule);
    }
    return missing;
}

} // namespace RuleSets
