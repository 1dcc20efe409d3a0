#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

// A cleanup rule taken apart: a wildcard pattern that must match an entry's whole name, letters
// compared without regard to case (by their Unicode case folding).
//   "*"       any run of characters, none included;
//   "?"       one character;
//   "[...]"   one character of the set, "[!...]" or "[^...]" one not in it. A "]" right after
//             the opening (or after its "!" or "^") is a member, and the set ends at the next
//             "]". "a-z" is the range from a to z; a "-" first or last, and a "[", stand for
//             themselves;
//   anything else, "\" included, stands for itself.
// A rule's characters are code points, and bytes that are not part of valid UTF-8 as values past
// the last code point (byteCharacter), each a character of its own that only the same byte, "?",
// "*" and a negated set match.
class RulePattern
{
public:
    using Characters = std::u32string;

    static constexpr char32_t firstByteCharacter = 0x110000;
    static char32_t byteCharacter(unsigned char byte) { return firstByteCharacter + byte; }
    static bool isByteCharacter(char32_t c) { return c >= firstByteCharacter; }
    // The character as every character equal to it but for case is compared.
    static char32_t folded(char32_t c);

    struct Range
    {
        char32_t first;
        char32_t last;
    };

    // A bracketed set, which takes letters in any case and a byte that is not text only when
    // negated.
    class Set
    {
    public:
        Set(bool negated, std::vector<Range> members);
        bool admits(char32_t foldedCharacter) const;
        bool admitsEveryCharacterOfText() const;
        bool admitsNoCharacterOfAName() const;

    private:
        bool holds(char32_t foldedCharacter) const;
        bool membersAreOnlyCharactersNoNameHolds() const;

        bool negated;
        std::vector<Range> members;            // sorted, apart
        std::vector<char32_t> foldedElsewhere; // sorted: members' folded forms beyond them
    };

    struct Position
    {
        enum class Kind : unsigned char { AnyCharacter, Literal, Set };
        Kind kind = Kind::AnyCharacter;
        char32_t literal = 0; // folded
        std::optional<RulePattern::Set> set;

        bool admits(char32_t foldedCharacter) const;
    };

    // The rule taken apart; nothing, with the reason in problem, for a rule that can never match
    // a name: empty, not a valid pattern, a byte that is not text inside a set, or a position that
    // takes no character a name can hold ("/", a set of "/" alone).
    static std::optional<RulePattern> parse(const Characters &rule, QString *problem);

    // True when every name of text matches: no more than one position, one that takes any
    // character, and a star ("*", "?*", "*[!/]").
    bool matchesEveryName() const;

    // The positions in order, split into runs by the stars: runEnds holds where each run ends,
    // so a rule without a star has one run and "*" alone two empty ones.
    std::vector<Position> positions;
    std::vector<std::size_t> runEnds;
};
