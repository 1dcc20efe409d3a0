#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The cleanup rules, compiled once per cleanup run. A rule is a wildcard pattern ("*", "?",
// bracketed sets, "[!a]" or "[^a]" negating) that must match an entry's whole name, letters
// compared without regard to case; an empty or malformed rule matches nothing. On names that
// are text, results equal those of QRegularExpression::wildcardToRegularExpression, anchored
// and case-insensitive.
//
// A name is read as UTF-8; each byte that is not part of valid UTF-8 counts as one character of
// its own, equal only to the same byte in a rule (which "?", "*" and a negated set also
// accept). So a rule never matches a name that differs from it by more than letter case.
// Plain ASCII names are matched on their bytes with precomputed character sets.
class RuleMatcher
{
public:
    // Rules typed or stored as text. Rules that can never match (see problemWith) are left out.
    explicit RuleMatcher(const QStringList &rules);
    // Rules in the system's form of a name (UTF-8 expected, any bytes accepted), as a command
    // line gives them. With problems given, it receives problemWith of each rule, in order.
    static RuleMatcher fromBytes(const QList<QByteArray> &rules, QStringList *problems = nullptr);

    // Why a rule given as bytes can never match a name: what CleanupRules::problemWith says of
    // text, or a byte that is not text inside a set. Empty for a usable rule.
    static QString problemWith(const QByteArray &rule);

    // An entry's name as the file system gives it.
    bool matches(const char *name, std::size_t length) const;
    bool matches(const QString &name) const;

    // A name or rule as characters: code points, and bytes that are not text as values past
    // the last code point.
    using Characters = std::vector<char32_t>;

private:
    RuleMatcher() = default;

    // The ASCII characters one pattern position accepts, as a 128-bit set.
    struct CharacterSet
    {
        std::uint64_t bits[2] = {0, 0};
        void add(unsigned char c) { bits[c >> 6] |= std::uint64_t(1) << (c & 63); }
        bool contains(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
    };
    // What one position accepts beyond ASCII.
    struct Position
    {
        enum class Kind : unsigned char { Any, Literal, Set };
        Kind kind = Kind::Any;
        bool negated = false;     // of a set: a byte that is not text is in no set
        char32_t literal = 0;     // case-folded; a byte that is not text as it is
        std::size_t setIndex = 0; // of a set: its expression, for text beyond ASCII
    };
    // A rule as runs of fixed-width positions between its stars.
    struct Pattern
    {
        std::vector<CharacterSet> ascii; // per position
        std::vector<Position> positions;
        std::vector<std::size_t> runEnds; // end of each run; runs split by '*'

        template<class Unit, class Fits>
        bool matches(const Unit *name, std::size_t length, const Fits &fits) const;
    };

    // The bracketed sets of all rules, each compiled once however many rules hold it.
    struct Sets
    {
        struct Set
        {
            QRegularExpression expression; // decides beyond ASCII
            CharacterSet ascii;
        };
        std::vector<Set> list;
        QHash<QString, std::size_t> indexes;
        // The set's index; none when it is not a valid expression.
        std::optional<std::size_t> indexOf(const QString &set);
    };

    // Why the rule was left out, or nothing.
    QString add(const Characters &rule);
    static QString compile(const Characters &rule, Pattern *pattern, Sets *sets);
    bool accepts(const Pattern &pattern, std::size_t p, char32_t c) const;
    bool matchesAscii(const unsigned char *name, std::size_t length) const;
    bool matchesCharacters(const char32_t *name, std::size_t length) const;
    bool matchesExpressions(const QString &name) const;

    std::vector<Pattern> patterns;
    Sets sets;
    // Rules whose sets this matcher does not take apart ("[a[b]", "[!]x]"): their reference
    // expressions, tried on names that are text.
    std::vector<QRegularExpression> expressionRules;
};
