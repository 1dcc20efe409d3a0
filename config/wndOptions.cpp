/*
 * Lets the user edit the options and the cleanup rules, and stores both only on acceptance. The
 * constructor fills the check boxes and the list from the stored state. From then on a rule is
 * held twice: in rules, which is what gets stored, and as a list item. Typed rules and those of a
 * rule set pass the same check before they enter either one, and the handlers that change one
 * change the other. Messages about unusable stored rules wait until the dialog is on screen.
 */
#include "config/wndOptions.h"

#include "config/AppSettings.h"
#include "config/CleanupRules.h"
#include "config/FormRichText.h"
#include "config/RuleSets.h"
#include "platform/StartupEntry.h"
#include "ui_wndOptions.h"

#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>

#include <algorithm>

namespace {
// Reading, setting and removing the startup entry must use the same name, or the check box would
// show the state of a different entry.
const QString StartupEntryName = QStringLiteral("Brisklo");

// The rule an item of the list stands for.
QString ruleOf(const QListWidgetItem &item)
{
    return item.data(Qt::UserRole).toString();
}
} // namespace

wndOptions::wndOptions(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(std::make_unique<Ui::wndOptions>())
{
    ui->setupUi(this);
    FormRichText::makeHeading(*ui->label_8, QStringLiteral(":/wndBrisklo/Resources/options.png"));
    ui->startAtStartup->setText(StartupEntryCheckBoxText());
    describeForScreenReaders();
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
    ui->includeUsbDisks->setChecked(settings.includeUsbDisks());

    offerRuleSets();
    rules = ReadCleanupRules(&unreadableRules);
    for (const QString &rule : std::as_const(rules))
        appendRuleItem(rule);
    ui->rulesList->setCurrentRow(0);
    // With an empty list, setCurrentRow(0) changes nothing and sends no signal, so the buttons get
    // their first state from this direct call.
    OnSelectionChanged();
    fitDefaultRules();
}

// The six default rules show without scrolling in any font.
void wndOptions::fitDefaultRules()
{
    QListWidget *list = ui->rulesList;
    // The style and font must be applied before measuring, since the dialog is not shown yet and
    // the row height depends on them.
    list->ensurePolished();
    const int rows = int(DefaultCleanupRules().size()) * list->sizeHintForRow(0);
    // With six rules, rows 20 pixels high and a frame of 1, this gives 6 * 20 + 2 = 122 pixels.
    // The maximum means that a larger minimum set in the form is kept.
    list->setMinimumHeight(std::max(list->minimumHeight(), rows + 2 * list->frameWidth()));
}

// What a control's own text does not say, for screen readers.
void wndOptions::describeForScreenReaders()
{
    ui->startAtStartup->setAccessibleDescription(tr("Start Brisklo each time you log on"));
    ui->autoCleanup->setAccessibleDescription(
        tr("Clean each USB drive with the rules below as soon as it is connected"));
    ui->runHidden->setAccessibleDescription(
        tr("Start with only the notification-area icon, without the main window"));
    ui->SilentAutoCleanup->setAccessibleDescription(
        tr("Clean a connected drive without showing the progress or the report"));
    ui->includeUsbDisks->setAccessibleDescription(
        //: Read by screen readers for "Include USB hard disks and SSDs"
        tr("Cleanup All and the automatic cleanup also clean disks connected through USB, not "
           "only memory sticks and cards"));
    ui->rulesList->setAccessibleName(tr("Cleanup rules"));
    ui->rulesList->setAccessibleDescription(
        tr("The names of the files and folders a cleanup removes; * stands for any characters, "
           "? for one"));
    ui->btnAddSet->setAccessibleDescription(
        //: Read by screen readers for "Add rules for…"
        tr("Add the rules for the files and folders another system leaves behind"));
    ui->btnAdd->setAccessibleDescription(tr("Add a cleanup rule"));
    ui->btnModify->setAccessibleDescription(tr("Change the selected cleanup rule"));
    ui->btnRemove->setAccessibleDescription(tr("Remove the selected cleanup rule"));
    ui->okButton->setAccessibleDescription(tr("Store the options and the rules"));
    ui->cancelButton->setAccessibleDescription(tr("Close without storing any change"));
}

QString wndOptions::askForRule(const QString &title, const QString &text)
{
    QString shown = CleanupRules::shownText(text);
    for (;;) {
        bool confirmed = false;
        // The text goes in and comes back through the same variable, so a refused rule is there to
        // be corrected in the next prompt instead of being typed again.
        shown =
            QInputDialog::getText(this, title, tr("Rule:"), QLineEdit::Normal, shown, &confirmed);
        if (!confirmed || shown.isEmpty())
            return {};
        QString rule = CleanupRules::fromShownText(shown);
        if (acceptsRule(rule))
            return rule;
    }
}

// The test for a rule that can never match comes first, so the question about matching every name
// is put only for rules without a problem. Both askForRule() and OnAddRuleSet() rely on the result
// before they change the list.
bool wndOptions::acceptsRule(const QString &rule)
{
    const QString shown = CleanupRules::shownText(rule);
    const QString problem = CleanupRules::problemWith(rule);
    if (!problem.isEmpty()) {
        // Both values go into one arg() call, which fills the places in a single pass. With
        // chained calls, a "%2" inside the user's rule would be taken for the place of the reason.
        tell(QMessageBox::Warning,
             //: %2 is the reason, such as "not a valid pattern"
             tr("The rule \"%1\" can never match a name: %2.").arg(shown, problem));
        return false;
    }
    if (!CleanupRules::matchesEveryName(rule))
        return true;
    QMessageBox question(QMessageBox::Question, tr("Brisklo"),
                         tr("The rule \"%1\" matches every name: a cleanup with it removes "
                            "everything on the drive or in the folder.\n\nUse it anyway?")
                             .arg(shown),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setTextFormat(Qt::PlainText);
    // Enter and Escape both answer No, so a rule that removes everything needs a deliberate Yes.
    question.setDefaultButton(QMessageBox::No);
    return question.exec() == QMessageBox::Yes;
}

void wndOptions::offerRuleSets()
{
    // setMenu() does not take ownership; the menu is deleted because the button is its parent.
    auto *menu = new QMenu(ui->btnAddSet);
    for (const RuleSets::RuleSet &set : RuleSets::all()) {
        // The action keeps its own copy of the name, and OnAddRuleSet() looks the set up again
        // when it is chosen.
        const QString name = set.name;
        menu->addAction(QCoreApplication::translate("RuleSets", set.title), this,
                        [this, name] { OnAddRuleSet(name); });
    }
    ui->btnAddSet->setMenu(menu);
}

void wndOptions::appendRuleItem(const QString &rule)
{
    auto *item = new QListWidgetItem(CleanupRules::shownText(rule));
    item->setData(Qt::UserRole, rule);
    ui->rulesList->addItem(item);
}

void wndOptions::tell(QMessageBox::Icon icon, const QString &text)
{
    QMessageBox box(icon, tr("Brisklo"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// A dialog can get several show events, for instance when it is hidden and shown again. The flag
// is set before the timer starts, so the message is queued just once.
void wndOptions::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!toldAboutStoredRules) {
        toldAboutStoredRules = true;
        // After the dialog is up, so that the message stands in front of it.
        QTimer::singleShot(0, this, &wndOptions::tellAboutStoredRules);
    }
}

void wndOptions::tellAboutStoredRules()
{
    if (!unreadableRules.isEmpty()) {
        tell(QMessageBox::Warning,
             //: %2 is the reason, such as "the file is damaged" or the system's "Permission
             //: denied"
             tr("The stored cleanup rules in %1 could not be read: %2. A cleanup therefore uses "
                "the default rules, which are shown here; Save stores the rules shown.")
                 .arg(QDir::toNativeSeparators(AppSettings().fileName()), unreadableRules));
        return;
    }
    // One usable rule is enough to stay quiet; unusable ones beside it are not reported.
    const bool noneUsable = std::none_of(rules.cbegin(), rules.cend(), [](const QString &rule) {
        return CleanupRules::problemWith(rule).isEmpty();
    });
    if (noneUsable)
        tell(QMessageBox::Warning,
             tr("None of the stored cleanup rules can ever match a name, so a cleanup removes "
                "nothing. Modify them, or remove them all to use the default rules."));
}

// Defined here because deleting ui needs the complete Ui::wndOptions, which the header only
// declares.
wndOptions::~wndOptions() = default;

void wndOptions::OnAddRule()
{
    const QString rule = askForRule(tr("Add Cleanup Rule"), QString());
    if (!rule.isEmpty()) {
        rules.append(rule);
        appendRuleItem(rule);
        // Scrolling brings the new last item into view without making it current, so Modify and
        // Remove still act on the earlier choice.
        ui->rulesList->scrollToItem(ui->rulesList->item(ui->rulesList->count() - 1));
    }
    OnSelectionChanged();
}

// The set's rules join the list the user sees, so each stays visible and editable; those in
// the list already (in any case) are not added twice.
void wndOptions::OnAddRuleSet(const QString &setName)
{
    const RuleSets::RuleSet *set = RuleSets::named(setName);
    if (!set)
        return;
    const QStringList missing = RuleSets::missingFrom(rules, *set);
    for (const QString &rule : missing) {
        // A refused rule is skipped and the rest still get their turn. It stays missing from the
        // list, so choosing the set again offers it again.
        if (!acceptsRule(rule))
            continue;
        rules.append(rule);
        appendRuleItem(rule);
        ui->rulesList->setCurrentRow(ui->rulesList->count() - 1);
    }
    // This tests what was missing before the loop, so a user who refused every offered rule is not
    // told that the list holds them all.
    if (missing.isEmpty())
        tell(QMessageBox::Information,
             //: %1 is a rule set's name from the menu of "Add rules for…", such as "macOS"
             tr("The list holds every rule for %1 already.")
                 .arg(QCoreApplication::translate("RuleSets", set->title)));
    OnSelectionChanged();
}

void wndOptions::OnEditRule()
{
    QListWidgetItem *item = ui->rulesList->currentItem();
    if (!item)
        return;
    const QString rule = askForRule(tr("Modify Cleanup Rule"), ruleOf(*item));
    if (!rule.isEmpty()) {
        // The rule is found by value, not by row, and this must happen before setData() replaces
        // the old value in the item. With the rules a, b, a, changing the third item to c gives c,
        // b, a here while the list shows a, b, c.
        const qsizetype index = rules.indexOf(ruleOf(*item));
        if (index >= 0)
            rules[index] = rule;
        item->setText(CleanupRules::shownText(rule));
        item->setData(Qt::UserRole, rule);
    }
    OnSelectionChanged();
}

void wndOptions::OnRemoveRule()
{
    if (!ui->rulesList->currentItem())
        return;
    // takeItem() hands the item over to the caller. Holding it here keeps it readable for the
    // removal from rules and deletes it at the end.
    const std::unique_ptr<QListWidgetItem> item(
        ui->rulesList->takeItem(ui->rulesList->currentRow()));
    rules.removeOne(ruleOf(*item));
    OnSelectionChanged();
    if (rules.isEmpty())
        tell(QMessageBox::Information,
             tr("With no rules of its own, Brisklo cleans with its six default rules: %1. "
                "Saving the empty list brings them back.")
                 .arg(DefaultCleanupRules().join(QLatin1String(", "))));
}

void wndOptions::OnSelectionChanged()
{
    // The buttons follow the current item, which is also what OnEditRule() and OnRemoveRule() act
    // on.
    const bool hasCurrent = ui->rulesList->currentItem() != nullptr;
    ui->btnModify->setEnabled(hasCurrent);
    ui->btnRemove->setEnabled(hasCurrent);
}

// Overrides QDialog's slot, so the dialog closes only after everything is stored. The startup
// entry is handled apart from the settings, and the rules are taken from the member, not read back
// from the list widget.
void wndOptions::accept()
{
    if (ui->startAtStartup->isChecked())
        SetStartupEntry(StartupEntryName);
    else
        RemoveStartupEntry(StartupEntryName);

    AppSettings settings;
    settings.setAutoCleanup(ui->autoCleanup->checkState() == Qt::Checked);
    settings.setSilentAutoCleanup(ui->SilentAutoCleanup->checkState() == Qt::Checked);
    settings.setIncludeUsbDisks(ui->includeUsbDisks->isChecked());
    settings.setRunHidden(ui->runHidden->checkState() == Qt::Checked);
    WriteCleanupRules(settings, rules);
    QDialog::accept();
}
