/*
 * Decides whether a name fits one of the cleanup rules, by two routes that must agree. The
 * constructor drops unusable rules, keeps every other one as a regular expression, and compiles
 * those it can into per-position character sets. An ASCII name is tried against the byte rules
 * first and then against the expressions that had no byte form; a name with any other character
 * goes to the full list of expressions instead. The first rule that fits settles the answer.
 */
#include "cleanup/RuleMatcher.h"

#include "platform/FileTree.h"

#include <QCoreApplication>

namespace {

QRegularExpression referenceExpression(const QString &rule)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(rule),
                              QRegularExpression::CaseInsensitiveOption);
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(const unsigned char *bytes, std::size_t length)
{
    // The OR of all bytes reaches 0x80 exactly when one of them does, so one test at the end is
    // enough; an empty name counts as ASCII.
    unsigned char any = 0;
    for (std::size_t i = 0; i < length; ++i)
        any |= bytes[i];
    return any < 0x80;
}

// Digits and signs come back unchanged, so compileByteRule can add both cases of a character
// without asking whether it is a letter.
unsigned char otherCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    return c;
}

} // namespace

QString RuleMatcher::problemWith(const QString &rule)
{
    if (rule.isEmpty())
        return QCoreApplication::translate("RuleMatcher", "an empty rule matches no name");
    if (rule.contains(QLatin1Char('/')))
        return QCoreApplication::translate("RuleMatcher",
                                           "a name never holds \"/\"; rules match names only");
    if (!referenceExpression(rule).isValid())
        return QCoreApplication::translate("RuleMatcher", "not a valid pattern");
    return {};
}

RuleMatcher::RuleMatcher(const QStringList &rules)
{
    for (const QString &rule : rules) {
        if (!problemWith(rule).isEmpty())
            continue;
        QRegularExpression expression = referenceExpression(rule);
        expression.optimize();
        ByteRule compiled;
        // compileByteRule may give up with compiled half filled; it is then dropped, and the rule
        // joins expressionRules.
        if (isAscii(rule) && compileByteRule(rule, compiled))
            byteRules.push_back(std::move(compiled));
        else
            expressionRules.push_back(expression);
        allRules.push_back(expression);
    }
}

// Follows the conversion wildcardToRegularExpression does. A bracketed set becomes the
// ASCII characters its own expression accepts, so ranges and case folding are exactly the
// reference's. Sets whose end the regular expression would see elsewhere ("[^]...",
// a "[" inside, no closing "]") are left to the expression.
bool RuleMatcher::compileByteRule(const QString &rule, ByteRule &compiled)
{
    const qsizetype length = rule.size();
    qsizetype i = 0;
    while (i < length) {
        const char16_t c = rule.at(i++).unicode();
        if (c == u'*') {
            // Adjacent stars record one end only: "a**b" gives runEnds {1, 2}. A leading star
            // records 0, an empty first run that fits at once.
            if (compiled.runEnds.empty() || compiled.runEnds.back() != compiled.positions.size())
                compiled.runEnds.push_back(compiled.positions.size());
            continue;
        }
        CharacterSet position;
        if (c == u'?') {
            position.bits[0] = position.bits[1] = ~std::uint64_t(0);
        } else if (c == u'[') {
            QString set = QStringLiteral("[");
            if (i < length && rule.at(i) == u'!') {
                set += u'^';
                ++i;
            }
            // A "]" right after the opening is a member, not the end, so "[]a]" accepts "]" or
            // "a".
            if (i < length && rule.at(i) == u']')
                set += rule.at(i++);
            while (i < length && rule.at(i) != u']') {
                const QChar member = rule.at(i++);
                if (member == u'[' || member == u'/')
                    return false;
                // A backslash is an ordinary member in the rule's set but an escape in the
                // expression, so it is doubled.
                if (member == u'\\')
                    set += u'\\';
                set += member;
            }
            if (i == length || set == QLatin1String("[^"))
                return false;
            ++i;
            set += u']';
            const QRegularExpression setExpression(QRegularExpression::anchoredPattern(set),
                                                   QRegularExpression::CaseInsensitiveOption);
            if (!setExpression.isValid())
                return false;
            // The expression is asked here for each ASCII character except zero, so matching a
            // name later costs one bit test per position.
            for (unsigned char member = 1; member < 0x80; ++member) {
                if (setExpression.match(QString(QLatin1Char(char(member)))).hasMatch())
                    position.add(member);
            }
        } else {
            position.add(static_cast<unsigned char>(c));
            position.add(otherCase(static_cast<unsigned char>(c)));
        }
        compiled.positions.push_back(position);
    }
    // Pushed even after a final star, so a rule without stars has exactly one end, while "a*" has
    // {1, 1}, its last run empty.
    compiled.runEnds.push_back(compiled.positions.size());
    return true;
}

// Positions are counted from the rule's start but name from the run's, hence name[p - begin]. The
// caller ensures that end - begin bytes are there and all below 0x80, since CharacterSet has bits
// for no more.
bool RuleMatcher::ByteRule::fitsRun(const unsigned char *name, std::size_t begin,
                                    std::size_t end) const
{
    for (std::size_t p = begin; p < end; ++p) {
        if (!positions[p].contains(name[p - begin]))
            return false;
    }
    return true;
}

// Each run between stars has a fixed width: the first must start the name, the last must
// end it, and the ones between are taken at their leftmost fit, which never loses a match.
bool RuleMatcher::ByteRule::matches(const unsigned char *name, std::size_t length) const
{
    const std::size_t total = positions.size();
    if (runEnds.size() == 1)
        return length == total && fitsRun(name, 0, total);
    // Also keeps the subtraction for tailStart from wrapping, and the first and last runs from
    // overlapping.
    if (length < total)
        return false;
    const std::size_t firstEnd = runEnds.front();
    const std::size_t lastBegin = runEnds[runEnds.size() - 2];
    // With "a*b*c" on "axbxc", runEnds is {1, 2, 3}, lastBegin 2 and tailStart 5 - (3 - 2) = 4, so
    // "b" is sought in bytes 1 to 3 and found at 2.
    const std::size_t tailStart = length - (total - lastBegin);
    if (!fitsRun(name, 0, firstEnd) || !fitsRun(name + tailStart, lastBegin, total))
        return false;
    std::size_t at = firstEnd;
    for (std::size_t run = 1; run + 1 < runEnds.size(); ++run) {
        const std::size_t begin = runEnds[run - 1];
        const std::size_t width = runEnds[run] - begin;
        while (at + width <= tailStart && !fitsRun(name + at, begin, runEnds[run]))
            ++at;
        if (at + width > tailStart)
            return false;
        at += width;
    }
    return true;
}

bool RuleMatcher::matchesAscii(const unsigned char *name, std::size_t length) const
{
    for (const ByteRule &rule : byteRules) {
        if (rule.matches(name, length))
            return true;
    }
    if (expressionRules.empty())
        return false;
    return matchesExpressions(
        expressionRules,
        QString::fromLatin1(reinterpret_cast<const char *>(name), qsizetype(length)));
}

bool RuleMatcher::matchesExpressions(const std::vector<QRegularExpression> &expressions,
                                     const QString &name) const
{
    for (const QRegularExpression &expression : expressions) {
        if (expression.match(name).hasMatch())
            return true;
    }
    return false;
}

bool RuleMatcher::matches(const char *name, std::size_t length) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(name);
    if (isAscii(bytes, length))
        return matchesAscii(bytes, length);
    // fromRawData does not copy, so name must stay valid until the call returns.
    return matchesExpressions(
        allRules, FileTree::textFromPath(QByteArray::fromRawData(name, qsizetype(length))));
}

bool RuleMatcher::matches(const QString &name) const
{
    if (isAscii(name)) {
        const QByteArray bytes = name.toLatin1();
        return matchesAscii(reinterpret_cast<const unsigned char *>(bytes.constData()),
                            std::size_t(bytes.size()));
    }
    return matchesExpressions(allRules, name);
}
