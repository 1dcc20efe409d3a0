#include "config/AppSettings.h"
#include "config/wndOptions.h"
#include "platform/StartupEntry.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

void answerRule(const QString &text)
{
    whenModalOpens<QInputDialog>([text](QInputDialog *dialog) {
        dialog->setTextValue(text);
        dialog->accept();
    });
}

void cancelRule()
{
    whenModalOpens<QInputDialog>([](QInputDialog *dialog) { dialog->reject(); });
}

QStringList listed(const wndOptions &options)
{
    QStringList texts;
    const auto *list = options.findChild<QListWidget *>("rulesList");
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

class tst_Options : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    static QListWidget *rules(wndOptions &o) { return o.findChild<QListWidget *>("rulesList"); }
    static QPushButton *button(wndOptions &o, const char *name)
    {
        return o.findChild<QPushButton *>(name);
    }
    static QCheckBox *box(wndOptions &o, const char *name)
    {
        return o.findChild<QCheckBox *>(name);
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { env->clearSettings(); }

    void freshStoreShowsDefaults()
    {
        wndOptions options;
        QVERIFY(box(options, "runHidden")->isChecked());
        QVERIFY(box(options, "autoCleanup")->isChecked());
        QVERIFY(box(options, "SilentAutoCleanup")->isChecked());
        QVERIFY(!box(options, "startAtStartup")->isChecked());
        QCOMPARE(box(options, "startAtStartup")->text(), StartupEntryCheckBoxText());
        QCOMPARE(listed(options), DefaultCleanupRules());
        QCOMPARE(rules(options)->currentRow(), 0);
        QVERIFY(button(options, "btnModify")->isEnabled());
        QVERIFY(button(options, "btnRemove")->isEnabled());
        QCOMPARE(options.windowTitle(), QString("Brisklo Options"));
        QCOMPARE(options.maximumSize(), QSize(366, 319));
        QCOMPARE(options.minimumSize(), QSize(366, 299));
    }

    void saveWritesOptionsAndDefaultRules()
    {
        wndOptions options;
        box(options, "runHidden")->setChecked(false);
        box(options, "SilentAutoCleanup")->setChecked(false);
        button(options, "okButton")->click();
        QCOMPARE(options.result(), int(QDialog::Accepted));

        AppSettings settings;
        QVERIFY(!settings.runHidden());
        QVERIFY(!settings.silentAutoCleanup());
        QVERIFY(settings.autoCleanup());
        QCOMPARE(settings.value("rules/size").toInt(), 6);
        QCOMPARE(ReadCleanupRules(), DefaultCleanupRules());
    }

    void addModifyRemoveThenCancelKeepsStore()
    {
        wndOptions options;
        answerRule("*.tmp");
        button(options, "btnAdd")->click();
        cancelRule();
        button(options, "btnAdd")->click();
        answerRule(QString());
        button(options, "btnAdd")->click();
        QCOMPARE(listed(options).last(), QString("*.tmp"));
        QCOMPARE(listed(options).size(), 7);
        QCOMPARE(rules(options)->currentRow(), 0);

        answerRule("desktop.ini");
        button(options, "btnModify")->click();
        QCOMPARE(listed(options).first(), QString("desktop.ini"));
        button(options, "btnRemove")->click();
        QCOMPARE(listed(options).size(), 6);

        button(options, "cancelButton")->click();
        QCOMPARE(options.result(), int(QDialog::Rejected));
        QVERIFY(!AppSettings().contains("rules/size"));
        QVERIFY(AppSettings().allKeys().isEmpty());
    }

    void modifyingADuplicateChangesItsFirstEqualEntry()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "dup", "b", "dup"});
        }
        wndOptions options;
        rules(options)->setCurrentRow(3);
        answerRule("new");
        button(options, "btnModify")->click();
        QCOMPARE(listed(options), QStringList({"a", "dup", "b", "new"}));
        button(options, "okButton")->click();
        // The working list located the rule by its text, so the first "dup" changed.
        QCOMPARE(ReadCleanupRules(), QStringList({"a", "new", "b", "dup"}));
    }

    void removingEveryRuleDisablesButtonsAndSavesEmptyList()
    {
        wndOptions options;
        for (int i = 0; i < 6; ++i)
            button(options, "btnRemove")->click();
        QCOMPARE(rules(options)->count(), 0);
        QVERIFY(!button(options, "btnModify")->isEnabled());
        QVERIFY(!button(options, "btnRemove")->isEnabled());

        answerRule("x");
        button(options, "btnAdd")->click();
        QVERIFY2(!button(options, "btnModify")->isEnabled(), "the added rule is not current");
        button(options, "okButton")->click();
        QCOMPARE(ReadCleanupRules(), QStringList({"x"}));
    }

    void savedEmptyListReopensWithDefaults()
    {
        {
            wndOptions options;
            for (int i = 0; i < 6; ++i)
                button(options, "btnRemove")->click();
            button(options, "okButton")->click();
        }
        QCOMPARE(AppSettings().value("rules/size").toInt(), 0);
        wndOptions reopened;
        QCOMPARE(listed(reopened), DefaultCleanupRules());
    }

    void startupBoxFollowsTheAutostartEntry()
    {
        {
            wndOptions options;
            box(options, "startAtStartup")->setChecked(true);
            button(options, "okButton")->click();
        }
        QVERIFY(IsStartupEntrySet("Brisklo"));
        {
            wndOptions options;
            QVERIFY(box(options, "startAtStartup")->isChecked());
            box(options, "startAtStartup")->setChecked(false);
            button(options, "okButton")->click();
        }
        QVERIFY(!IsStartupEntrySet("Brisklo"));
    }
};

QTEST_MAIN(tst_Options)
#include "tst_options.moc"
