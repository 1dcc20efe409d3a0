#pragma once

#include "cleanup/engine/LiteralRules.h"
#include "config/RulePattern.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

// The cleanup rules, compiled once per cleanup run: wildcard patterns as RulePattern reads them,
// each matching an entry's whole name, letters compared without regard to case; an empty or
// malformed rule matches nothing.
//
// A name is read as UTF-8; each byte that is not part of valid UTF-8 counts as one character of
// its own, equal only to the same byte in a rule (which "?", "*" and a negated set also accept).
// So a rule never matches a name that differs from it by more than letter case. Rules of plain
// characters around at most one star at an end are looked up at once (LiteralRules); the others
// are tried one by one, each in time proportional to the name's length times the rule's, on the
// bytes of plain ASCII names with precomputed character sets.
class RuleMatcher
{
public:
    // Rules typed or stored as text. Rules that can never match (see problemWith) are left out.
    explicit RuleMatcher(const QStringList &rules);
    // Rules in the system's form of a name (UTF-8 expected, any bytes accepted), as a command
    // line gives them. With problems given, it receives problemWith of each rule, in order.
    static RuleMatcher fromBytes(const QList<QByteArray> &rules, QStringList *problems = nullptr);

    // Why a rule given as bytes can never match a name (see RulePattern::parse); empty for a
    // usable rule.
    static QString problemWith(const QByteArray &rule);
    // Whether every name of text matches the rule given as bytes.
    static bool matchesEveryName(const QByteArray &rule);

    // An entry's name as the file system gives it.
    bool matches(const char *name, std::size_t length) const;
    bool matches(const QString &name) const;

private:
    RuleMatcher() = default;

    // The ASCII characters one pattern position accepts, as a 128-bit set.
    struct AsciiSet
    {
        std::uint64_t bits[2] = {0, 0};
        void add(unsigned char c) { bits[c >> 6] |= std::uint64_t(1) << (c & 63); }
        bool contains(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
    };
    struct Pattern
    {
        RulePattern rule;
        std::vector<AsciiSet> ascii; // per position

        explicit Pattern(RulePattern rule);
        // Over the name's bytes, or its folded characters.
        template<class Unit, class Fits>
        bool matches(const Unit *name, std::size_t length, const Fits &fits) const;
    };

    // Why the rule was left out, or nothing.
    QString add(const RulePattern::Characters &rule);
    bool matchesAscii(const unsigned char *name, std::size_t length) const;
    bool matchesCharacters(const char *name, std::size_t length) const;

    LiteralRules literals;
    std::vector<Pattern> patterns;
};
