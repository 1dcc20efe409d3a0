#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The leftovers each system leaves on a shared drive, as sets of rules that the user adds to
// the rule list (Options) or to one cleanup (brisklo-clean --rules-for). The default rules
// stay as they are.
namespace RuleSets {

struct RuleSet
{
    QString name;      // how the command line names it: "macos", "windows", "linux"
    const char *title; // for the user, translated in the context "RuleSets": "macOS"
    QStringList rules;
};

// Every set, in the order the user is offered them.
const QList<RuleSet> &all();

// The set of that command-line name, or nullptr when none has it.
const RuleSet *named(const QString &name);

// The set's rules that are not among rules yet, in the set's order. Rules match names
// regardless of case, so ".DS_Store" is already there when ".ds_store" is.
QStringList missingFrom(const QStringList &rules, const RuleSet &set);

} // namespace RuleSets
