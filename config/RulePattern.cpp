#include "config/RulePattern.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <utility>

namespace {

QString problemOfEmptyRule()
{
    //: Why a rule can never match, as in "The rule "" can never match a name: an empty rule
    //: matches no name."
    return QCoreApplication::translate("CleanupRules", "an empty rule matches no name");
}

QString problemOfCharacterNoNameHolds()
{
    //: Why a rule can never match, as in "The rule "Docs/.DS_Store" can never match a name: a
    //: name never holds "/"; rules match names only."
    return QCoreApplication::translate("CleanupRules",
                                       "a name never holds \"/\"; rules match names only");
}

QString problemOfInvalidPattern()
{
    //: Why a rule can never match, as in "The rule "[z-a]" can never match a name: not a valid
    //: pattern." (a set left open, or a range from a later to an earlier character)
    return QCoreApplication::translate("CleanupRules", "not a valid pattern");
}

QString problemOfBytesInSets()
{
    //: Why a rule can never match, as in "The rule ... can never match a name: a byte that is
    //: not text may not stand inside brackets." (a byte of the rule that is not UTF-8)
    return QCoreApplication::translate("CleanupRules",
                                       "a byte that is not text may not stand inside brackets");
}

// The separator between a path's names; on Windows the backslash too.
bool nameNeverHolds(char32_t c)
{
    return c == U'/' || c == char32_t(QDir::separator().unicode());
}

bool isCharacterOfAName(char32_t c)
{
    const bool surrogate = c >= 0xd800 && c <= 0xdfff;
    return c != 0 && !surrogate && !nameNeverHolds(c) && !RulePattern::isByteCharacter(c);
}

// Every code point that folds to another, with its folded form, in order: what a set must add
// to its members so that it takes them in any case. Found once, when a set first needs it.
const std::vector<std::pair<char32_t, char32_t>> &foldingsToOthers()
{
    static const std::vector<std::pair<char32_t, char32_t>> foldings = [] {
        std::vector<std::pair<char32_t, char32_t>> all;
        for (char32_t c = 0; c < RulePattern::firstByteCharacter; ++c) {
            if (RulePattern::folded(c) != c)
                all.emplace_back(c, RulePattern::folded(c));
        }
        return all;
    }();
    return foldings;
}

// The set whose "[" stands just before rule[at]; on return, at is past its "]".
std::optional<RulePattern::Set> setAt(const RulePattern::Characters &rule, std::size_t &at,
                                      QString *problem)
{
    std::size_t i = at;
    const bool negated = i < rule.size() && (rule[i] == U'!' || rule[i] == U'^');
    if (negated)
        ++i;
    const std::size_t first = i;
    std::vector<RulePattern::Range> members;
    while (i < rule.size() && (rule[i] != U']' || i == first)) {
        RulePattern::Range member{rule[i], rule[i]};
        const bool range = i + 2 < rule.size() && rule[i + 1] == U'-' && rule[i + 2] != U']';
        if (range)
            member.last = rule[i + 2];
        i += range ? 3 : 1;
        if (RulePattern::isByteCharacter(member.first) ||
            RulePattern::isByteCharacter(member.last)) {
            *problem = problemOfBytesInSets();
            return std::nullopt;
        }
        if (member.first > member.last) {
            *problem = problemOfInvalidPattern();
            return std::nullopt;
        }
        members.push_back(member);
    }
    if (i == rule.size()) {
        *problem = problemOfInvalidPattern();
        return std::nullopt;
    }
    at = i + 1;
    return RulePattern::Set(negated, std::move(members));
}

} // namespace

char32_t RulePattern::folded(char32_t c)
{
    return isByteCharacter(c) ? c : QChar::toCaseFolded(c);
}

RulePattern::Set::Set(bool negated, std::vector<Range> ranges)
    : negated(negated)
{
    std::sort(ranges.begin(), ranges.end(),
              [](const Range &a, const Range &b) { return a.first < b.first; });
    for (const Range &range : ranges) {
        if (!members.empty() && range.first <= members.back().last + 1)
            members.back().last = std::max(members.back().last, range.last);
        else
            members.push_back(range);
    }
    for (const auto &[c, foldedForm] : foldingsToOthers()) {
        if (holds(c))
            foldedElsewhere.push_back(foldedForm);
    }
    std::sort(foldedElsewhere.begin(), foldedElsewhere.end());
    foldedElsewhere.erase(std::unique(foldedElsewhere.begin(), foldedElsewhere.end()),
                          foldedElsewhere.end());
}

// A folded character is in the set when it is a member, or when a member folds to it.
bool RulePattern::Set::holds(char32_t foldedCharacter) const
{
    const auto after =
        std::upper_bound(members.begin(), members.end(), foldedCharacter,
                         [](char32_t c, const Range &range) { return c < range.first; });
    if (after != members.begin() && foldedCharacter <= std::prev(after)->last)
        return true;
    return std::binary_search(foldedElsewhere.begin(), foldedElsewhere.end(), foldedCharacter);
}

bool RulePattern::Set::admits(char32_t foldedCharacter) const
{
    if (isByteCharacter(foldedCharacter))
        return negated;
    return holds(foldedCharacter) != negated;
}

bool RulePattern::Set::membersAreOnlyCharactersNoNameHolds() const
{
    for (const Range &range : members) {
        for (char32_t c = range.first; c <= range.last; ++c) {
            if (isCharacterOfAName(c))
                return false;
        }
    }
    return true;
}

// The characters between the members are tried one by one, up to the first one left out; only
// those that fold into a member can be taken, so the search ends soon either way.
bool RulePattern::Set::admitsEveryCharacterOfText() const
{
    if (negated)
        return membersAreOnlyCharactersNoNameHolds();
    const auto gapAdmitted = [this](char32_t from, char32_t to) {
        for (char32_t c = from; c < to; ++c) {
            if (isCharacterOfAName(c) && !holds(folded(c)))
                return false;
        }
        return true;
    };
    char32_t next = 0;
    for (const Range &range : members) {
        if (!gapAdmitted(next, range.first))
            return false;
        next = range.last + 1;
    }
    return gapAdmitted(next, firstByteCharacter);
}

bool RulePattern::Set::admitsNoCharacterOfAName() const
{
    return !negated && membersAreOnlyCharactersNoNameHolds();
}

bool RulePattern::Position::admits(char32_t foldedCharacter) const
{
    switch (kind) {
    case Kind::AnyCharacter:
        return true;
    case Kind::Literal:
        return foldedCharacter == literal;
    case Kind::Set:
        return set && set->admits(foldedCharacter);
    }
    return false;
}

std::optional<RulePattern> RulePattern::parse(const Characters &rule, QString *problem)
{
    QString ignored;
    problem = problem ? problem : &ignored;
    *problem = QString();
    if (rule.empty()) {
        *problem = problemOfEmptyRule();
        return std::nullopt;
    }
    RulePattern pattern;
    for (std::size_t i = 0; i < rule.size();) {
        const char32_t c = rule[i++];
        if (c == U'*') {
            if (pattern.runEnds.empty() || pattern.runEnds.back() != pattern.positions.size())
                pattern.runEnds.push_back(pattern.positions.size());
            continue;
        }
        Position position;
        if (c == U'[') {
            position.kind = Position::Kind::Set;
            position.set = setAt(rule, i, problem);
            if (!position.set)
                return std::nullopt;
        } else if (c != U'?') {
            position.kind = Position::Kind::Literal;
            position.literal = folded(c);
        }
        const bool takesNone = (position.set && position.set->admitsNoCharacterOfAName()) ||
                               (position.kind == Position::Kind::Literal && nameNeverHolds(c));
        if (takesNone) {
            *problem = problemOfCharacterNoNameHolds();
            return std::nullopt;
        }
        pattern.positions.push_back(std::move(position));
    }
    pattern.runEnds.push_back(pattern.positions.size());
    return pattern;
}

bool RulePattern::matchesEveryName() const
{
    const auto takesAnyCharacter = [](const Position &position) {
        return position.kind == Position::Kind::AnyCharacter ||
               (position.set && position.set->admitsEveryCharacterOfText());
    };
    return runEnds.size() > 1 && positions.size() <= 1 &&
           std::all_of(positions.begin(), positions.end(), takesAnyCharacter);
}
