#include "config/wndOptions.h"

#include "config/AppSettings.h"
#include "platform/StartupEntry.h"
#include "ui_wndOptions.h"

#include <QInputDialog>

namespace {
const QString StartupEntryName = QStringLiteral("Brisklo");
}

wndOptions::wndOptions(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndOptions>())
{
    ui->setupUi(this);
    ui->startAtStartup->setText(StartupEntryCheckBoxText());
    connect(ui->okButton, &QPushButton::clicked, this, &wndOptions::accept);
    connect(ui->cancelButton, &QPushButton::clicked, this, &wndOptions::reject);
    connect(ui->btnAdd, &QPushButton::clicked, this, &wndOptions::OnAddRule);
    connect(ui->btnModify, &QPushButton::clicked, this, &wndOptions::OnEditRule);
    connect(ui->btnRemove, &QPushButton::clicked, this, &wndOptions::OnRemoveRule);
    connect(ui->rulesList, &QListWidget::currentRowChanged, this, &wndOptions::OnSelectionChanged);

    AppSettings settings;
    ui->autoCleanup->setChecked(settings.autoCleanup());
    ui->startAtStartup->setChecked(IsStartupEntrySet(StartupEntryName));
    ui->runHidden->setChecked(settings.runHidden());
    ui->SilentAutoCleanup->setChecked(settings.silentAutoCleanup());

    rules = ReadCleanupRules();
    ui->rulesList->addItems(rules);
    ui->rulesList->setCurrentRow(0);
    OnSelectionChanged();
}

QString wndOptions::askForRule(const QString &title, const QString &text)
{
    bool confirmed = false;
    const QString rule =
        QInputDialog::getText(this, title, tr("Rule:"), QLineEdit::Normal, text, &confirmed);
    return confirmed ? rule : QString();
}

wndOptions::~wndOptions() = default;

void wndOptions::OnAddRule()
{
    const QString rule = askForRule(tr("Add Cleanup Rule"), QString());
    if (!rule.isEmpty()) {
        rules.append(rule);
        ui->rulesList->addItem(rule);
    }
    OnSelectionChanged();
}

void wndOptions::OnEditRule()
{
    QListWidgetItem *item = ui->rulesList->currentItem();
    if (!item)
        return;
    const QString rule = askForRule(tr("Modify Cleanup Rule"), item->text());
    if (!rule.isEmpty()) {
        const int index = rules.indexOf(item->text());
        if (index >= 0)
            rules[index] = rule;
        item->setText(rule);
    }
    OnSelectionChanged();
}

void wndOptions::OnRemoveRule()
{
    if (!ui->rulesList->currentItem())
        return;
    const std::unique_ptr<QListWidgetItem> item(
        ui->rulesList->takeItem(ui->rulesList->currentRow()));
    rules.removeOne(item->text());
    OnSelectionChanged();
}

void wndOptions::OnSelectionChanged()
{
    const bool hasCurrent = ui->rulesList->currentItem() != nullptr;
    ui->btnModify->setEnabled(hasCurrent);
    ui->btnRemove->setEnabled(hasCurrent);
}

void wndOptions::accept()
{
    if (ui->startAtStartup->isChecked())
        SetStartupEntry(StartupEntryName);
    else
        RemoveStartupEntry(StartupEntryName);

    AppSettings settings;
    settings.setAutoCleanup(ui->autoCleanup->checkState() == Qt::Checked);
    settings.setSilentAutoCleanup(ui->SilentAutoCleanup->checkState() == Qt::Checked);
    settings.setRunHidden(ui->runHidden->checkState() == Qt::Checked);
    WriteCleanupRules(settings, rules);
    QDialog::accept();
}
