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

namespace {
// The control pictures U+2400 to U+241F stand for the characters 0 to 0x1f, U+2421 for DEL.
constexpr char16_t FirstControlPicture = 0x2400;
constexpr char16_t DeletePicture = 0x2421;
constexpr char16_t Delete = 0x7f;
} // namespace

QString shownText(const QString &rule)
{
    QString text = rule;
    for (QChar &c : text) {
        if (c.unicode() < 0x20)
            c = QChar(char16_t(FirstControlPicture + c.unicode()));
        else if (c.unicode() == Delete)
            c = QChar(DeletePicture);
    }
    return text;
}

QString fromShownText(const QString &text)
{
    QString rule = text;
    for (QChar &c : rule) {
        if (c.unicode() >= FirstControlPicture && c.unicode() < FirstControlPicture + 0x20)
            c = QChar(char16_t(c.unicode() - FirstControlPicture));
        else if (c.unicode() == DeletePicture)
            c = QChar(Delete);
    }
    return rule;
}

} // namespace CleanupRules
