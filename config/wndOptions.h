#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <memory>

namespace Ui {
class wndOptions;
}

// The options and the cleanup rules. Edits live in the dialog until Save writes them all;
// Cancel discards them.
class wndOptions : public QDialog
{
    Q_OBJECT

public:
    explicit wndOptions(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~wndOptions() override;

private slots:
    void OnAddRule();
    void OnAddRuleSet(const QString &setName);
    void OnEditRule();
    void OnRemoveRule();
    void OnSelectionChanged();
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void describeForScreenReaders();
    void fitDefaultRules();
    // Asks for a rule until the user gives a usable one or cancels: a rule that can never match
    // is refused with its reason, and one that matches every name needs the user's yes. An
    // empty text or Cancel gives an empty string.
    QString askForRule(const QString &title, const QString &text);
    // Whether a rule may join the list, as for a typed one: a rule that can never match is
    // refused with its reason, one that matches every name needs the user's yes.
    bool acceptsRule(const QString &rule);
    // Offers the rule sets in the menu of "Add rules for…".
    void offerRuleSets();
    // Shows a rule in the list; the item keeps the rule itself, its text the shown form.
    void appendRuleItem(const QString &rule);
    // Says what is wrong with the stored rules, once per opening.
    void tellAboutStoredRules();
    // A message in plain text: rules and paths are the user's text, not markup.
    void tell(QMessageBox::Icon icon, const QString &text);

    // Why the stored rules could not be read; they show as the defaults then.
    QString unreadableRules;
    bool toldAboutStoredRules = false;

    std::unique_ptr<Ui::wndOptions> ui;
    // The rules in saved order. It holds the same rules as "rulesList", but a modify or remove
    // of a duplicated rule acts on its first equal entry here, so the orders can differ.
    QStringList rules;
};
