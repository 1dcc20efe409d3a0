/*
 * Answers questions about a rule's text by parsing it afresh with RulePattern, and keeps no state.
 * Both checks go through patternOf, one taking the reason for a refusal, the other the pattern
 * itself. Separately, two conversions swap control characters for visible pictures and back, one
 * for one, so the text keeps its length.
 */
#include "config/CleanupRules.h"

#include "config/RulePattern.h"

#include <QList>

namespace CleanupRules {

namespace {

std::optional<RulePattern> patternOf(const QString &rule, QString *problem)
{
    // Code points rather than UTF-16 units, so that an emoji counts as one character for "?" or in
    // a set.
    const QList<uint> codePoints = rule.toUcs4();
    return RulePattern::parse(RulePattern::Characters(codePoints.begin(), codePoints.end()),
                              problem);
}

} // namespace

QString problemWith(const QString &rule)
{
    QString problem;
    patternOf(rule, &problem);
    return problem;
}

bool matchesEveryName(const QString &rule)
{
    const std::optional<RulePattern> pattern = patternOf(rule, nullptr);
    // A rule that does not parse matches no name, hence false.
    return pattern && pattern->matchesEveryName();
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
