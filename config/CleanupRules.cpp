#include "config/CleanupRules.h"

#include "config/RulePattern.h"

#include <QList>

namespace CleanupRules {

namespace {

std::optional<RulePattern> patternOf(const QString &rule, QString *problem)
{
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
    return pattern && pattern->matchesEveryName();
}

} // namespace CleanupRules
