#include "cleanup/engine/RuleMatcher.h"

#include "cleanup/text/Utf8Sequence.h"
#include "config/CleanupRules.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Bytes that are not text become the characters past the last code point, one per byte
// value, so they never equal a character of text nor fold into one.
constexpr char32_t firstByteCharacter = 0x110000;

bool isByteCharacter(char32_t c)
{
    return c >= firstByteCharacter;
}

char32_t folded(char32_t c)
{
    return isByteCharacter(c) ? c : QChar::toCaseFolded(c);
}

QRegularExpression referenceExpression(const QString &rule)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(rule),
                              QRegularExpression::CaseInsensitiveOption);
}

unsigned char otherCase(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 'a';
    return c;
}

bool isAscii(const unsigned char *bytes, std::size_t length)
{
    unsigned char any = 0;
    for (std::size_t i = 0; i < length; ++i)
        any |= bytes[i];
    return any < 0x80;
}

template<class Output>
void decode(const char *bytes, std::size_t length, Output &characters)
{
    for (std::size_t i = 0; i < length;) {
        char32_t codePoint = 0;
        const int sequence = Utf8Sequence::at(bytes, length, i, codePoint);
        if (sequence == 0) {
            characters.push_back(firstByteCharacter + static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            characters.push_back(codePoint);
            i += std::size_t(sequence);
        }
    }
}

RuleMatcher::Characters charactersOf(const QByteArray &rule)
{
    RuleMatcher::Characters characters;
    decode(rule.constData(), std::size_t(rule.size()), characters);
    return characters;
}

RuleMatcher::Characters charactersOf(const QString &rule)
{
    const QList<uint> codePoints = rule.toUcs4();
    return RuleMatcher::Characters(codePoints.begin(), codePoints.end());
}

// The rule as text for its reference expression; a byte that is not text stands in as a
// plain letter, which is what it is to the pattern's syntax.
QString textOf(const RuleMatcher::Characters &rule)
{
    QString text;
    for (const char32_t c : rule) {
        if (isByteCharacter(c))
            text += u'x';
        else
            text += QChar::fromUcs4(c);
    }
    return text;
}

QString problemOfBytesInSets()
{
    return QCoreApplication::translate("RuleMatcher",
                                       "a byte that is not text may not stand inside brackets");
}

} // namespace

RuleMatcher::RuleMatcher(const QStringList &rules)
{
    for (const QString &rule : rules)
        add(charactersOf(rule));
}

RuleMatcher RuleMatcher::fromBytes(const QList<QByteArray> &rules, QStringList *problems)
{
    RuleMatcher matcher;
    for (const QByteArray &rule : rules) {
        const QString problem = matcher.add(charactersOf(rule));
        if (problems)
            problems->append(problem);
    }
    return matcher;
}

QString RuleMatcher::problemWith(const QByteArray &rule)
{
    Sets sets;
    return compile(charactersOf(rule), nullptr, &sets);
}

QString RuleMatcher::add(const Characters &rule)
{
    Pattern pattern;
    QString problem = compile(rule, &pattern, &sets);
    if (!problem.isEmpty())
        return problem;
    if (pattern.runEnds.empty()) { // a set this matcher leaves to the expression
        QRegularExpression expression = referenceExpression(textOf(rule));
        expression.optimize();
        expressionRules.push_back(expression);
        return {};
    }
    patterns.push_back(std::move(pattern));
    return {};
}

// Checks the rule and, with a pattern given, compiles it: positions in the order of the
// conversion wildcardToRegularExpression does. A bracketed set becomes the ASCII characters its
// own expression accepts, so ranges and case folding are exactly the reference's, and that
// expression decides for characters beyond ASCII. Sets whose end the regular expression would
// see elsewhere ("[^]...", a "[" inside, no closing "]") leave the pattern without runs: the
// reference expression must decide. Returns why the rule can never match, or nothing.
QString RuleMatcher::compile(const Characters &rule, Pattern *pattern, Sets *sets)
{
    QString problem = CleanupRules::problemWith(textOf(rule));
    if (!problem.isEmpty())
        return problem;
    const bool hasBytes = std::any_of(rule.begin(), rule.end(), isByteCharacter);

    Pattern compiled;
    const std::size_t length = rule.size();
    std::size_t i = 0;
    const auto leaveToExpression = [&]() {
        return hasBytes ? problemOfBytesInSets() : QString();
    };
    while (i < length) {
        const char32_t c = rule[i++];
        if (c == U'*') {
            if (compiled.runEnds.empty() || compiled.runEnds.back() != compiled.positions.size())
                compiled.runEnds.push_back(compiled.positions.size());
            continue;
        }
        CharacterSet ascii;
        Position position;
        if (c == U'?') {
            ascii.bits[0] = ascii.bits[1] = ~std::uint64_t(0);
        } else if (c == U'[') {
            QString set = QStringLiteral("[");
            if (i < length && rule[i] == U'!') {
                set += u'^';
                ++i;
            }
            if (i < length && rule[i] == U']')
                set += QChar::fromUcs4(rule[i++]);
            while (i < length && rule[i] != U']') {
                const char32_t member = rule[i++];
                if (isByteCharacter(member))
                    return problemOfBytesInSets();
                if (member == U'[')
                    return leaveToExpression();
                if (member == U'\\')
                    set += u'\\';
                set += QChar::fromUcs4(member);
            }
            if (i == length || set == QLatin1String("[^"))
                return leaveToExpression();
            ++i;
            set += u']';
            const std::optional<std::size_t> index = sets->indexOf(set);
            if (!index)
                return leaveToExpression();
            position.kind = Position::Kind::Set;
            position.negated = set.startsWith(QLatin1String("[^"));
            position.setIndex = *index;
            ascii = sets->list[*index].ascii;
        } else {
            position.kind = Position::Kind::Literal;
            position.literal = folded(c);
            // Of ASCII, only A to Z fold, each to its small letter.
            if (position.literal < 0x80) {
                ascii.add(static_cast<unsigned char>(position.literal));
                ascii.add(otherCase(static_cast<unsigned char>(position.literal)));
            }
        }
        compiled.ascii.push_back(ascii);
        compiled.positions.push_back(position);
    }
    compiled.runEnds.push_back(compiled.positions.size());
    if (pattern)
        *pattern = std::move(compiled);
    return {};
}

std::optional<std::size_t> RuleMatcher::Sets::indexOf(const QString &set)
{
    const auto known = indexes.constFind(set);
    if (known != indexes.cend())
        return *known;
    Set compiled{QRegularExpression(QRegularExpression::anchoredPattern(set),
                                    QRegularExpression::CaseInsensitiveOption),
                 {}};
    if (!compiled.expression.isValid())
        return std::nullopt;
    for (char16_t member = 1; member < 0x80; ++member) {
        if (compiled.expression.match(QString(QChar(member))).hasMatch())
            compiled.ascii.add(static_cast<unsigned char>(member));
    }
    list.push_back(std::move(compiled));
    indexes.insert(set, list.size() - 1);
    return list.size() - 1;
}

// Each run between stars has a fixed width: the first must start the name, the last must
// end it, and the ones between are taken at their leftmost fit, which never loses a match.
template<class Unit, class Fits>
bool RuleMatcher::Pattern::matches(const Unit *name, std::size_t length, const Fits &fits) const
{
    const auto fitsRun = [&](const Unit *at, std::size_t begin, std::size_t end) {
        for (std::size_t p = begin; p < end; ++p) {
            if (!fits(p, at[p - begin]))
                return false;
        }
        return true;
    };
    const std::size_t total = positions.size();
    if (runEnds.size() == 1)
        return length == total && fitsRun(name, 0, total);
    if (length < total)
        return false;
    const std::size_t firstEnd = runEnds.front();
    const std::size_t lastBegin = runEnds[runEnds.size() - 2];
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

bool RuleMatcher::accepts(const Pattern &pattern, std::size_t p, char32_t c) const
{
    if (c < 0x80)
        return pattern.ascii[p].contains(static_cast<unsigned char>(c));
    const Position &position = pattern.positions[p];
    switch (position.kind) {
    case Position::Kind::Any:
        return true;
    case Position::Kind::Literal:
        return folded(c) == position.literal;
    case Position::Kind::Set:
        if (isByteCharacter(c))
            return position.negated;
        return sets.list[position.setIndex].expression.match(QString::fromUcs4(&c, 1)).hasMatch();
    }
    return false;
}

bool RuleMatcher::matchesAscii(const unsigned char *name, std::size_t length) const
{
    for (const Pattern &pattern : patterns) {
        const auto fits = [&](std::size_t p, unsigned char c) {
            return pattern.ascii[p].contains(c);
        };
        if (pattern.matches(name, length, fits))
            return true;
    }
    return !expressionRules.empty() &&
           matchesExpressions(
               QString::fromLatin1(reinterpret_cast<const char *>(name), qsizetype(length)));
}

bool RuleMatcher::matchesCharacters(const char32_t *name, std::size_t length) const
{
    for (const Pattern &pattern : patterns) {
        const auto fits = [&](std::size_t p, char32_t c) {
            return accepts(pattern, p, c);
        };
        if (pattern.matches(name, length, fits))
            return true;
    }
    if (expressionRules.empty())
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (isByteCharacter(name[i]))
            return false; // the expressions know text only
    }
    return matchesExpressions(QString::fromUcs4(name, qsizetype(length)));
}

bool RuleMatcher::matchesExpressions(const QString &name) const
{
    for (const QRegularExpression &expression : expressionRules) {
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
    QVarLengthArray<char32_t, 256> characters;
    decode(name, length, characters);
    return matchesCharacters(characters.constData(), std::size_t(characters.size()));
}

bool RuleMatcher::matches(const QString &name) const
{
    const QByteArray bytes = name.toUtf8();
    return matches(bytes.constData(), std::size_t(bytes.size()));
}
