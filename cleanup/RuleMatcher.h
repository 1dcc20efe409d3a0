#pragma once

#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

// The cleanup rules, compiled once per cleanup run. A rule is a wildcard pattern ("*", "?",
// bracketed sets, "[!a]" or "[^a]" negating) that must match an entry's whole name, letters
// compared without regard to case; an empty or malformed rule matches nothing. Results equal
// those of QRegularExpression::wildcardToRegularExpression, anchored and case-insensitive.
//
// Plain ASCII names against plain ASCII rules are matched on the bytes with precomputed
// character sets; everything else goes through the regular expressions.
class RuleMatcher
{
public:
    // Rules that can never match (see problemWith) are left out.
    explicit RuleMatcher(const QStringList &rules);

    // Why a rule can never match a name: it is empty, holds a "/" (names never do), or is not
    // a valid pattern ("[", "[z-a]"). Empty for a usable rule.
    static QString problemWith(const QString &rule);

    // An entry's name as the file system gives it (UTF-8 expected, anything accepted).
    bool matches(const char *name, std::size_t length) const;
    bool matches(const QString &name) const;

private:
    // The ASCII characters one pattern position accepts, as a 128-bit set.
    struct CharacterSet
    {
        std::uint64_t bits[2] = {0, 0};
        void add(unsigned char c) { bits[c >> 6] |= std::uint64_t(1) << (c & 63); }
        bool contains(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
    };
    // A rule as runs of fixed-width positions between its stars.
    struct ByteRule
    {
        std::vector<CharacterSet> positions;
        std::vector<std::size_t> runEnds; // end of each run in positions; runs split by '*'
        bool fitsRun(const unsigned char *name, std::size_t begin, std::size_t end) const;
        bool matches(const unsigned char *name, std::size_t length) const;
    };

    static bool compileByteRule(const QString &rule, ByteRule &compiled);
    bool matchesAscii(const unsigned char *name, std::size_t length) const;
    bool matchesExpressions(const std::vector<QRegularExpression> &expressions,
                            const QString &name) const;

    std::vector<ByteRule> byteRules;
    // Rules the byte matcher cannot take (non-ASCII, unusual sets): tried on every name.
    std::vector<QRegularExpression> expressionRules;
    // Every valid rule: the reference for names that are not plain ASCII.
    std::vector<QRegularExpression> allRules;
};
