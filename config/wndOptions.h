#pragma once

#include <QDialog>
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
    void OnEditRule();
    void OnRemoveRule();
    void OnSelectionChanged();
    void accept() override;

private:
    // Asks for a rule; an empty text or Cancel gives an empty string.
    QString askForRule(const QString &title, const QString &text);

    std::unique_ptr<Ui::wndOptions> ui;
    // The rules in saved order. It holds the same rules as "rulesList", but a modify or remove
    // of a duplicated rule acts on its first equal entry here, so the orders can differ.
    QStringList rules;
};
