#pragma once

#include <QString>

// What every part that takes a cleanup rule from the user checks: whether it can ever match a
// name, and whether it matches every name.
namespace CleanupRules {

// Why a rule can never match a name: it is empty, takes a "/" where a name has a character
// (names never hold one), or is not a valid pattern ("[", "[z-a]"). Empty for a usable rule.
QString problemWith(const QString &rule);

// True for a rule that every name of text matches ("*", "?*", "**", "[!/]*"): a cleanup with it
// removes everything below its target.
bool matchesEveryName(const QString &rule);

} // namespace CleanupRules
