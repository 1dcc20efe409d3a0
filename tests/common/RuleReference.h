#pragma once

#include <QByteArray>

// What a cleanup rule means, written as plainly as possible so that the tests can hold the rule
// matcher to it: a recursive matcher over characters that tries every way a "*" can go
// (remembering the places it has tried, so that long names stay quick), with letters compared by
// their case folding. It shares nothing with the matcher but the strict UTF-8 decoding.
//
// Rule and name are bytes, read as UTF-8; a byte that is not part of valid UTF-8 is a character
// of its own. "*" is any run of characters, "?" one character, "[...]" one character of the set
// ("[!...]" or "[^...]" one not in it; a "]" right after the opening, or after its "!" or "^",
// is a member; "a-z" is a range unless the "-" is first or last; "[" is a member like any other).
namespace RuleReference {

// False also for a rule that is not a usable pattern: empty, a set left open, a reversed range,
// a byte that is not text inside a set.
bool matches(const QByteArray &rule, const QByteArray &name);

// Whether the rule is a pattern at all, as above, and not one that no name can match (a "/"
// outside a negated set, which names never hold).
bool usable(const QByteArray &rule);

} // namespace RuleReference
