// A rule pattern and a name, both any text: the rule is checked, compiled and matched, and the
// answer must be the reference's: the wildcard's regular expression, anchored, ignoring case.
#include "FuzzCheck.h"

#include "cleanup/engine/RuleMatcher.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The reference's answer, where it has one. Its regular expression backtracks over every "*",
// and past PCRE's backtracking limit it answers "no match" where the true answer may be yes:
// runs of "*" (one "*" in meaning) are made single, and a rule with more than four left gets
// no reference answer.
std::optional<bool> referenceMatches(QString rule, const QString &name)
{
    static const QRegularExpression starRun(QStringLiteral("\\*{2,}"));
    rule.replace(starRun, QStringLiteral("*"));
    if (rule.count(u'*') > 4)
        return std::nullopt;
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(rule),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.match(name).hasMatch();
}

} // namespace

// The input: the rule's bytes up to the first zero byte, then the name's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const qsizetype zero = input.indexOf('\0');
    if (zero < 0)
        return 0;
    const QByteArray ruleBytes = input.left(zero);
    const QByteArray name = input.mid(zero + 1);
    const RuleMatcher matcher = RuleMatcher::fromBytes({ruleBytes});
    const bool byBytes = matcher.matches(name.constData(), std::size_t(name.size()));
    const bool usable = RuleMatcher::problemWith(ruleBytes).isEmpty();
    fuzzCheck(usable || !byBytes, "a rule that can never match matches nothing");

    // A name as the file system gives it holds neither "/" nor a zero byte; rules and names that
    // are not UTF-8 have no text to compare with.
    const QString rule = QString::fromUtf8(ruleBytes);
    const QString text = QString::fromUtf8(name);
    if (!usable || name.contains('/') || name.contains('\0') || text.toUtf8() != name ||
        rule.toUtf8() != ruleBytes)
        return 0;
    const std::optional<bool> reference = referenceMatches(rule, text);
    if (!reference)
        return 0;
    const bool expected = *reference;
    fuzzCheck(byBytes == expected, "the name's bytes match as the wildcard rule says");
    fuzzCheck(matcher.matches(text) == expected,
              "the name's text matches as the wildcard rule says");
    return 0;
}
