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

// The rule as a window shows and edits it: each control character (the carriage return that
// ends "Icon\r", say) as its Unicode control picture ("Icon\u240d"), which a list or a line edit
// draws visibly rather than acting on it.
QString shownText(const QString &rule);
// The rule that a text shown or typed that way stands for.
QString fromShownText(const QString &text);

} // namespace CleanupRules
