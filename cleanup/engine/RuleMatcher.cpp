/*
 * Tells whether a file name matches one of a set of wildcard rules. Rules that LiteralRules
 * accepts are answered by its tables; the others become Pattern objects tried one after another. A
 * name takes one of two routes: pure ASCII names are matched byte by byte, others are first
 * decoded into folded characters, so that one position of a rule consumes one character however
 * many bytes it has.
 */
#include "cleanup/engine/RuleMatcher.h"

#include "cleanup/text/Utf8Sequence.h"

#include <QVarLengthArray>

namespace {

// Each valid UTF-8 sequence as its code point, each other byte as a character of its own.
template<class Output, class Transform>
void decode(const char *bytes, std::size_t length, Output &characters, const Transform &transform)
{
    for (std::size_t i = 0; i < length;) {
        char32_t codePoint = 0;
        const int sequence = Utf8Sequence::at(bytes, length, i, codePoint);
        if (sequence == 0) {
            // A stray byte skips the transform, so it is kept exactly and cannot fold into a
            // letter.
            characters.push_back(RulePattern::byteCharacter(static_cast<unsigned char>(bytes[i])));
            ++i;
        } else {
            characters.push_back(transform(codePoint));
            i += std::size_t(sequence);
        }
    }
}

RulePattern::Characters charactersOf(const QByteArray &rule)
{
    RulePattern::Characters characters;
    decode(rule.constData(), std::size_t(rule.size()), characters, [](char32_t c) { return c; });
    return characters;
}

RulePattern::Characters charactersOf(const QString &rule)
{
    const QList<uint> codePoints = rule.toUcs4();
    return RulePattern::Characters(codePoints.begin(), codePoints.end());
}

unsigned char foldedAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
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
        // One entry is appended per rule, in rule order, so a caller can pair them by index.
        if (problems)
            problems->append(problem);
    }
    return matcher;
}

QString RuleMatcher::problemWith(const QByteArray &rule)
{
    QString problem;
    RulePattern::parse(charactersOf(rule), &problem);
    return problem;
}

bool RuleMatcher::matchesEveryName(const QByteArray &rule)
{
    const std::optional<RulePattern> pattern = RulePattern::parse(charactersOf(rule), nullptr);
    // A rule that does not parse matches nothing, hence false.
    return pattern && pattern->matchesEveryName();
}

QString RuleMatcher::add(const RulePattern::Characters &rule)
{
    QString problem;
    std::optional<RulePattern> pattern = RulePattern::parse(rule, &problem);
    // The literal tables get the first try; the pattern is moved only once they have declined it.
    if (pattern && !literals.add(*pattern))
        patterns.emplace_back(std::move(*pattern));
    return problem;
}

RuleMatcher::Pattern::Pattern(RulePattern rule)
    : rule(std::move(rule))
    , ascii(this->rule.positions.size())
{
    // Tabulates, per position, the ASCII characters it admits. Each is folded before the test, so
    // a table accepts both cases of a letter where folding joins them, and matchesAscii can pass
    // the name's bytes unfolded.
    for (std::size_t p = 0; p < ascii.size(); ++p) {
        for (unsigned char c = 1; c < 0x80; ++c) {
            if (this->rule.positions[p].admits(RulePattern::folded(c)))
                ascii[p].add(c);
        }
    }
}

// Each run between stars has a fixed width: the first must start the name, the last must
// end it, and the ones between are taken at their leftmost fit, which never loses a match. So
// no run is tried at more places than the name is long.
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
    const std::vector<std::size_t> &runEnds = rule.runEnds;
    const std::size_t total = rule.positions.size();
    if (runEnds.size() == 1)
        return length == total && fitsRun(name, 0, total);
    // Keeps the first and last runs from sharing characters: "ab*ba" needs 4, so "aba" fails. It
    // also keeps tailStart from wrapping below zero and at or after firstEnd.
    if (length < total)
        return false;
    const std::size_t firstEnd = runEnds.front();
    const std::size_t lastBegin = runEnds[runEnds.size() - 2];
    const std::size_t tailStart = length - (total - lastBegin);
    if (!fitsRun(name, 0, firstEnd) || !fitsRun(name + tailStart, lastBegin, total))
        return false;
    // For "a*b*c" and "axbc", the tail starts at 3 and the search at 1: "x" fails, "b" fits at 2,
    // and at becomes 3, which still leaves the tail free.
    std::size_t at = firstEnd;
    for (std::size_t run = 1; run + 1 < runEnds.size(); ++run) {
        const std::size_t begin = runEnds[run - 1];
        const std::size_t width = runEnds[run] - begin;
        while (at + width <= tailStart && !fitsRun(name + at, begin, runEnds[run]))
            ++at;
        // The search ran out of room before the tail, so this run has no place left.
        if (at + width > tailStart)
            return false;
        at += width;
    }
    return true;
}

bool RuleMatcher::matchesAscii(const unsigned char *name, std::size_t length) const
{
    // Only the literal tables need this folded copy; the patterns below read the original name.
    QVarLengthArray<char, 256> folded(static_cast<qsizetype>(length));
    for (std::size_t i = 0; i < length; ++i)
        folded[qsizetype(i)] = char(foldedAscii(name[i]));
    if (literals.matches(folded.constData(), length))
        return true;
    for (const Pattern &pattern : patterns) {
        const auto fits = [&](std::size_t p, unsigned char c) {
            return pattern.ascii[p].contains(c);
        };
        if (pattern.matches(name, length, fits))
            return true;
    }
    return false;
}

bool RuleMatcher::matchesCharacters(const char *name, std::size_t length) const
{
    QVarLengthArray<char32_t, 256> characters;
    decode(name, length, characters, RulePattern::folded);
    // Literal forms are compared as bytes, patterns as characters, so the name is kept in both
    // shapes: "é" is one character but two bytes in folded.
    QVarLengthArray<char, 512> folded;
    for (const char32_t c : characters)
        LiteralRules::appendFolded(c, folded);
    if (literals.matches(folded.constData(), std::size_t(folded.size())))
        return true;
    for (const Pattern &pattern : patterns) {
        const auto fits = [&](std::size_t p, char32_t c) {
            // The tables stop at 0x7f, so other characters, stray bytes included, ask the position
            // itself.
            return c < 0x80 ? pattern.ascii[p].contains(static_cast<unsigned char>(c))
                            : pattern.rule.positions[p].admits(c);
        };
        if (pattern.matches(characters.constData(), std::size_t(characters.size()), fits))
            return true;
    }
    return false;
}

bool RuleMatcher::matches(const char *name, std::size_t length) const
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(name);
    // The OR of all bytes reaches 0x80 as soon as one byte does: 0x61 | 0xc3 is 0xe3, which
    // selects the decoding route. An empty name gives 0 and goes the ASCII way.
    unsigned char any = 0;
    for (std::size_t i = 0; i < length; ++i)
        any |= bytes[i];
    return any < 0x80 ? matchesAscii(bytes, length) : matchesCharacters(name, length);
}

bool RuleMatcher::matches(const QString &name) const
{
    const QByteArray bytes = name.toUtf8();
    return matches(bytes.constData(), std::size_t(bytes.size()));
}
