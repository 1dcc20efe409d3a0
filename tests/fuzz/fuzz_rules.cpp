// A rule pattern and a name, both any bytes: the rule is checked, compiled and matched, and the
// answers must be those of the plain reference matcher of the tests.
#include "FuzzCheck.h"

#include "cleanup/engine/RuleMatcher.h"
#include "tests/common/RuleReference.h"

// The input: the rule's bytes up to the first zero byte, then the name's bytes (without one).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzzBytes(data, size);
    const qsizetype zero = input.indexOf('\0');
    if (zero < 0)
        return 0;
    const QByteArray rule = input.left(zero);
    const QByteArray name = input.mid(zero + 1);
    // No system gives a name that holds a zero byte.
    if (name.contains('\0'))
        return 0;
    const RuleMatcher matcher = RuleMatcher::fromBytes({rule});
    const bool usable = RuleMatcher::problemWith(rule).isEmpty();
    fuzzCheck(usable == RuleReference::usable(rule), "a rule is refused as the reference says");
    const bool expected = RuleReference::matches(rule, name);
    fuzzCheck(matcher.matches(name.constData(), std::size_t(name.size())) == expected,
              "the name's bytes match as the rule says");
    // The desktop program's rules are text, and so are the names it is given.
    const QString text = QString::fromUtf8(name);
    if (text.toUtf8() == name && QString::fromUtf8(rule).toUtf8() == rule)
        fuzzCheck(RuleMatcher({QString::fromUtf8(rule)}).matches(text) == expected,
                  "the name's text matches as the rule says");
    return 0;
}
