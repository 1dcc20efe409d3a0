/*
 * Decides whether a rule with "*", "?" and "[...]" sets matches a whole name regardless of case,
 * by direct search. Both byte strings first become sequences of code points, with undecodable
 * bytes kept as values of their own. usable() turns down rules that are malformed or could match
 * no name, and matches() asks it first, then tries rule and name position by position, remembering
 * each result.
 */
#include "tests/common/RuleReference.h"

#include "cleanup/text/Utf8Sequence.h"

#include <QChar>
#include <QDir>

#include <map>
#include <optional>
#include <vector>

namespace {

// A byte that is not text: past every code point, so it equals only itself.
constexpr char32_t byteBase = 0x110000;

std::u32string charactersOf(const QByteArray &bytes)
{
    std::u32string characters;
    for (std::size_t i = 0; i < std::size_t(bytes.size());) {
        char32_t c = 0;
        const int length = Utf8Sequence::at(bytes.constData(), std::size_t(bytes.size()), i, c);
        if (length == 0) {
            // A stray byte 0xFF becomes 0x1100FF, which no real character can equal.
            characters += byteBase + static_cast<unsigned char>(bytes[qsizetype(i)]);
            ++i;
        } else {
            characters += c;
            i += std::size_t(length);
        }
    }
    return characters;
}

char32_t folded(char32_t c)
{
    // Values past the last code point have no case and must not reach Qt's character tables.
    return c >= byteBase ? c : QChar::toCaseFolded(c);
}

// Every character equal to c but for case, found by trying every code point once.
const std::vector<char32_t> &sameButForCase(char32_t c)
{
    static const std::map<char32_t, std::vector<char32_t>> classes = [] {
        std::map<char32_t, std::vector<char32_t>> all;
        for (char32_t x = 0; x < byteBase; ++x) {
            if (folded(x) != x)
                all[folded(x)].push_back(x);
        }
        // The folded form maps to itself, so the loop above left it out; with it, the class of "k"
        // holds "K", the Kelvin sign and "k".
        for (auto &[fold, members] : all)
            members.push_back(fold);
        return all;
    }();
    // Overwritten by the next call on the same thread, so a caller has to finish with the result
    // before asking again.
    static thread_local std::vector<char32_t> alone(1);
    const auto found = classes.find(folded(c));
    if (found != classes.end())
        return found->second;
    alone[0] = c;
    return alone;
}

struct Range
{
    char32_t first;
    char32_t last;
};

struct Set
{
    bool negated = false;
    std::vector<Range> members;
    std::size_t end = 0; // just past its "]"
};

// The set whose "[" is at rule[at]; nothing when it is no valid set.
std::optional<Set> setAt(const std::u32string &rule, std::size_t at)
{
    Set set;
    std::size_t i = at + 1;
    if (i < rule.size() && (rule[i] == U'!' || rule[i] == U'^')) {
        set.negated = true;
        ++i;
    }
    // A "]" in this first place is a member, not the end: "[]a]" holds "]" and "a".
    const std::size_t first = i;
    for (;;) {
        if (i >= rule.size())
            return std::nullopt;
        if (rule[i] == U']' && i != first)
            break;
        Range range{rule[i], rule[i]};
        // A "-" makes a range only between two members; in "[a-]" it stands for itself because "]"
        // follows.
        if (i + 2 < rule.size() && rule[i + 1] == U'-' && rule[i + 2] != U']') {
            range.last = rule[i + 2];
            i += 3;
        } else {
            i += 1;
        }
        // Bytes that are not text cannot be members, and a range such as "z-a" makes the whole set
        // invalid.
        if (range.first >= byteBase || range.last >= byteBase || range.first > range.last)
            return std::nullopt;
        set.members.push_back(range);
    }
    set.end = i + 1;
    return set;
}

bool admits(const Set &set, char32_t c)
{
    // No member can be such a byte, so only a negated set lets it through.
    if (c >= byteBase)
        return set.negated;
    bool member = false;
    // Case is ignored by testing the whole class: "k" is in "[A-Z]" because "K" lies in the range.
    // Negation applies to the result for the class, so "[!A-Z]" refuses "k" too.
    for (const char32_t x : sameButForCase(c)) {
        for (const Range &range : set.members)
            member = member || (range.first <= x && x <= range.last);
    }
    return member != set.negated;
}

bool nameNeverHolds(char32_t c)
{
    return c == U'/' || c == char32_t(QDir::separator().unicode());
}

class Matching
{
public:
    // Keeps references only, so both strings have to outlive the object. The table has one extra
    // row and column for the positions just past each end.
    Matching(const std::u32string &rule, const std::u32string &name)
        : rule(rule)
        , name(name)
        , tried((rule.size() + 1) * (name.size() + 1), -1)
    {}

    bool from(std::size_t r, std::size_t n)
    {
        // Each pair of positions is worked out once, which keeps rules with many stars from taking
        // exponential time. The reference stays valid through the recursion because the table
        // never grows.
        signed char &known = tried[r * (name.size() + 1) + n];
        if (known < 0)
            known = fromUntried(r, n) ? 1 : 0;
        return known == 1;
    }

private:
    bool fromUntried(std::size_t r, std::size_t n)
    {
        if (r == rule.size())
            return n == name.size();
        const char32_t c = rule[r];
        // The star either ends here or takes one more character and stays, so it also matches
        // nothing at all.
        if (c == U'*')
            return from(r + 1, n) || (n < name.size() && from(r, n + 1));
        if (n == name.size())
            return false;
        if (c == U'?')
            return from(r + 1, n + 1);
        if (c == U'[') {
            const std::optional<Set> set = setAt(rule, r);
            // A set uses up one character of the name, and the rule goes on just past its "]".
            return set && admits(*set, name[n]) && from(set->end, n + 1);
        }
        return folded(c) == folded(name[n]) && from(r + 1, n + 1);
    }

    const std::u32string &rule;
    const std::u32string &name;
    std::vector<signed char> tried;
};

} // namespace

namespace RuleReference {

bool usable(const QByteArray &bytes)
{
    const std::u32string rule = charactersOf(bytes);
    if (rule.empty())
        return false;
    for (std::size_t i = 0; i < rule.size();) {
        if (rule[i] != U'[') {
            // Outside a set, a path separator can match no character of a file name.
            if (nameNeverHolds(rule[i]))
                return false;
            ++i;
            continue;
        }
        const std::optional<Set> set = setAt(rule, i);
        if (!set)
            return false;
        // A negated set counts as admitting something without a search. Otherwise one possible
        // character is enough: "[.-/]" passes through ".", while "[/]" fails.
        bool admitsSome = set->negated;
        for (const Range &range : set->members) {
            for (char32_t c = range.first; c <= range.last && !admitsSome; ++c)
                admitsSome = !nameNeverHolds(c);
        }
        if (!admitsSome)
            return false;
        i = set->end;
    }
    return true;
}

bool matches(const QByteArray &rule, const QByteArray &name)
{
    if (!usable(rule))
        return false;
    const std::u32string ruleCharacters = charactersOf(rule);
    const std::u32string nameCharacters = charactersOf(name);
    return Matching(ruleCharacters, nameCharacters).from(0, 0);
}

} // namespace RuleReference
