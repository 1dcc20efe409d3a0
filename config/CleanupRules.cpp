#include "config/CleanupRules.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace CleanupRules {

QString problemWith(const QString &rule)
{
    if (rule.isEmpty())
        return QCoreApplication::translate("CleanupRules", "an empty rule matches no name");
    if (rule.contains(QLatin1Char('/')))
        return QCoreApplication::translate("CleanupRules",
                                           "a name never holds \"/\"; rules match names only");
    // Only a bracketed set can make the expression invalid; everything else is escaped.
    if (rule.contains(QLatin1Char('[')) &&
        !QRegularExpression(QRegularExpression::wildcardToRegularExpression(rule)).isValid())
        return QCoreApplication::translate("CleanupRules", "not a valid pattern");
    return {};
}

// Stars and at most one "?": a name has at least one character, so every name matches.
bool matchesEveryName(const QString &rule)
{
    int stars = 0;
    int questionMarks = 0;
    for (const QChar c : rule) {
        if (c == u'*')
            ++stars;
        else if (c == u'?')
            ++questionMarks;
        else
            return false;
    }
    return stars > 0 && questionMarks <= 1;
}

} // namespace CleanupRules
