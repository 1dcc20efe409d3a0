/*
 * Drives the options dialog as a user would, by clicking its buttons and answering the dialogs
 * they open, then compares the list on screen with the rules in the store. A modal dialog holds up
 * the click that opened it, so each answer is arranged before the click. Widgets are found by
 * object name. A MessageBoxCatcher records the message boxes raised while it is in scope. Edits
 * are expected in the store after the OK button and not after Cancel.
 */
#include "config/AppSettings.h"
#include "config/wndOptions.h"
#include "platform/StartupEntry.h"
#include "tests/common/MessageBoxCatcher.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Arranges the answer to the next rule dialog and returns at once; call it before the click that
// opens the dialog. The text is confirmed even when it is empty or null, unlike in answerRules,
// where null cancels.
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

// Answers the rule dialogs that open next, in order: a text is confirmed, a null string
// cancels. Returns the texts the dialogs opened with.
std::shared_ptr<QStringList> answerRules(QStringList answers,
                                         std::shared_ptr<QStringList> shown = nullptr)
{
    // The first call makes the list and the nested calls pass it on, so the caller's pointer sees
    // the texts that are appended after this function has returned.
    if (!shown)
        shown = std::make_shared<QStringList>();
    // With no answers left no further handler is arranged, which ends the chain.
    if (answers.isEmpty())
        return shown;
    const QString answer = answers.takeFirst();
    whenModalOpens<QInputDialog>([answer, answers, shown](QInputDialog *dialog) {
        // Taken before the answer overwrites it, since the text the dialog opened with is what the
        // tests compare.
        shown->append(dialog->textValue());
        // Null and empty differ here: QString() cancels, while QString("") would confirm an empty
        // rule.
        if (answer.isNull()) {
            dialog->reject();
        } else {
            dialog->setTextValue(answer);
            dialog->accept();
        }
        // The next answer is arranged from inside this one, so a dialog that opens again at once,
        // as after a refused rule, finds its answer waiting.
        answerRules(answers, shown);
    });
    return shown;
}

// Puts raw bytes in the place of the store's file, for content that saving rules would not
// produce. The file is closed on return, so a dialog built afterwards reads all of it.
void writeSettingsFile(const QByteArray &content)
{
    const QString file = AppSettings().fileName();
    QDir().mkpath(QFileInfo(file).path());
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(content);
}

// The rules as the list widget shows them, from top to bottom. They can differ from
// ReadCleanupRules: a carriage return is shown as a sign, and unsaved edits appear only here.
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

    // findChild returns null when no child has this name and type, and the tests use the result
    // unchecked, so the names must match those in the form.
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
    void init()
    {
        env->clearSettings();
        QFile::remove(AppSettings().fileName()); // a damaged one is not cleared
    }

    void freshStoreShowsDefaults()
    {
        wndOptions options;
        QVERIFY(box(options, "runHidden")->isChecked());
        QVERIFY(box(options, "autoCleanup")->isChecked());
        QVERIFY(box(options, "SilentAutoCleanup")->isChecked());
        QVERIFY(!box(options, "startAtStartup")->isChecked());
        QVERIFY(!box(options, "includeUsbDisks")->isChecked());
        QCOMPARE(box(options, "startAtStartup")->text(), StartupEntryCheckBoxText());
        QCOMPARE(listed(options), DefaultCleanupRules());
        // Modify and Remove act on the current row, so opening with row 0 current goes together
        // with both buttons being enabled.
        QCOMPARE(rules(options)->currentRow(), 0);
        QVERIFY(button(options, "btnModify")->isEnabled());
        QVERIFY(button(options, "btnRemove")->isEnabled());
        QCOMPARE(options.windowTitle(), QString("Brisklo Options"));
        // The form's size, or what the texts need (tst_layouts).
        options.show();
        QVERIFY(options.width() >= 366);
    }

    void saveWritesOptionsAndDefaultRules()
    {
        wndOptions options;
        // Each box set here moves away from its default, so a value that was not saved shows up.
        // autoCleanup is left alone and must still read as true.
        box(options, "runHidden")->setChecked(false);
        box(options, "SilentAutoCleanup")->setChecked(false);
        box(options, "includeUsbDisks")->setChecked(true);
        button(options, "okButton")->click();
        QCOMPARE(options.result(), int(QDialog::Accepted));

        AppSettings settings;
        QVERIFY(!settings.runHidden());
        QVERIFY(!settings.silentAutoCleanup());
        QVERIFY(settings.includeUsbDisks());
        QVERIFY(settings.autoCleanup());
        // The untouched list is written out in full: the six defaults, implied until now, become
        // stored rules.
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
        // Three clicks on Add, but only the first gives a rule: the second is cancelled and this
        // one confirms an empty text. The list therefore grows from 6 to 7.
        answerRule(QString());
        button(options, "btnAdd")->click();
        QCOMPARE(listed(options).last(), QString("*.tmp"));
        QCOMPARE(listed(options).size(), 7);
        QCOMPARE(rules(options)->currentRow(), 0);

        // Row 0 is still current, so Modify replaces the first default and Remove then takes out
        // that same row, which brings 7 back to 6.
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

    // However many rules are already there, the one just added is in sight.
    void addedRuleIsScrolledIntoView()
    {
        wndOptions options;
        options.show();
        // Row rectangles and the viewport's size can be relied on only once the window is laid out
        // and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&options));
        QListWidget *list = rules(options);
        for (int added = 0; added < 20; ++added) {
            answerRule(QString("rule %1").arg(added));
            button(options, "btnAdd")->click();
            const QRect shown = list->visualItemRect(list->item(list->count() - 1));
            QVERIFY2(list->viewport()->rect().contains(shown),
                     qPrintable(list->item(list->count() - 1)->text()));
        }
        // Shows that the list did outgrow its view; in a view tall enough for all the rules the
        // checks in the loop would pass without scrolling.
        QVERIFY(list->verticalScrollBar()->value() > 0);
        // The new rule is brought into sight without becoming the current one.
        QCOMPARE(list->currentRow(), 0);
    }

    void modifyingADuplicateChangesItsFirstEqualEntry()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "dup", "b", "dup"});
        }
        wndOptions options;
        // Row 3 is the second "dup". Two equal entries are needed to tell a lookup by text from
        // one by row: the view changes row 3, the store row 1.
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
        const MessageBoxCatcher catcher;
        // One click for each of the six defaults. Every removal but the last must leave a row
        // current, or the next click would have nothing to remove.
        for (int i = 0; i < 6; ++i)
            button(options, "btnRemove")->click();
        QCOMPARE(rules(options)->count(), 0);
        // Only emptying the list is told: the defaults come back.
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().icon, QMessageBox::Information);
        QVERIFY(catcher.boxes.first().text.contains("default rules: .Spotlight-V100, .Trashes, "
                                                    ".fseventsd, ._*, thumbs.db, .ds_store."));
        QVERIFY(!button(options, "btnModify")->isEnabled());
        QVERIFY(!button(options, "btnRemove")->isEnabled());

        // Adding to an empty list leaves no row current, so Modify stays disabled although the
        // list now holds a rule.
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
            // Removing the sixth rule raises the notice about the defaults, so the catcher has to
            // be in place before the clicks.
            const MessageBoxCatcher catcher;
            for (int i = 0; i < 6; ++i)
                button(options, "btnRemove")->click();
            button(options, "okButton")->click();
        }
        // The store does hold a size of 0, so the defaults seen on reopening come from reading an
        // empty list and not from a save that failed.
        QCOMPARE(AppSettings().value("rules/size").toInt(), 0);
        wndOptions reopened;
        QCOMPARE(listed(reopened), DefaultCleanupRules());
    }

    void ruleThatCanNeverMatchIsRefusedWithItsReason_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("reason");
        // The object name of the button to click, so that one test body covers both adding and
        // modifying.
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("open set added") << "["
                                        << "not a valid pattern" << QByteArray("btnAdd");
        QTest::newRow("reversed range modified")
            << "[z-a]"
            << "not a valid pattern" << QByteArray("btnModify");
        QTest::newRow("path added") << "a/b"
                                    << "a name never holds \"/\"" << QByteArray("btnAdd");
    }

    // The user is told why, and asked again with the rule as typed, to mend it or cancel.
    void ruleThatCanNeverMatchIsRefusedWithItsReason()
    {
        QFETCH(QString, rule);
        QFETCH(QString, reason);
        QFETCH(QByteArray, command);
        wndOptions options;
        const MessageBoxCatcher catcher;
        // The first answer is to be refused and the second accepted. The second also holds a set,
        // but a closed one, so brackets alone are no ground for refusal.
        const auto shown = answerRules({rule, "._[!x]*"});
        button(options, command.constData())->click();
        // Add opens with an empty text, Modify with the rule of row 0; the second dialog opens
        // with the refused text. For the row that adds "[" the list is "" and then "[".
        QCOMPARE(*shown, QStringList({command == "btnAdd" ? "" : ".Spotlight-V100", rule}));
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().icon, QMessageBox::Warning);
        // The message repeats the rule as typed, and as rich text a rule with "<" in it could be
        // taken for markup.
        QCOMPARE(catcher.boxes.first().textFormat, Qt::PlainText);
        QVERIFY2(catcher.boxes.first().text.startsWith("The rule \"" + rule +
                                                       "\" can never match a name: " + reason),
                 qPrintable(catcher.boxes.first().text));
        QVERIFY(listed(options).contains("._[!x]*"));
        QVERIFY(!listed(options).contains(rule));

        // The same refusal again, now ended by cancelling: the rule must reach neither the list
        // nor, after OK, the store.
        answerRules({rule, QString()});
        button(options, command.constData())->click();
        QVERIFY(!listed(options).contains(rule));
        button(options, "okButton")->click();
        QVERIFY(!ReadCleanupRules().contains(rule));
    }

    void ruleMatchingEveryNameNeedsTheUsersYes()
    {
        wndOptions options;
        // The null answer is for the rule dialog that opens again after No; cancelling it leaves
        // the six defaults.
        answerRules({"*", QString()});
        whenModalOpens<QMessageBox>([](QMessageBox *question) {
            QVERIFY(question->text().contains("matches every name"));
            question->button(QMessageBox::No)->click();
        });
        button(options, "btnAdd")->click();
        QCOMPARE(listed(options).size(), 6);

        // "?*" asks for one character and then any number, which every name has, so the question
        // must not depend on the literal text "*".
        answerRules({"?*"});
        whenModalOpens<QMessageBox>(
            [](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
        button(options, "btnAdd")->click();
        QCOMPARE(listed(options).last(), QString("?*"));
    }

    // A set adds the rules the list lacks, in any case, where the user sees and edits them;
    // "Icon\r" shows its carriage return as a visible sign and is stored with the character.
    void ruleSetsAddTheirMissingRules()
    {
        wndOptions options;
        const MessageBoxCatcher catcher;
        // Finds the command by its shown text and triggers it directly, without popping up the
        // menu. The title must equal the text exactly.
        const auto addSet = [&options](const QString &title) {
            const QList<QAction *> sets = button(options, "btnAddSet")->menu()->actions();
            const auto set = std::find_if(sets.cbegin(), sets.cend(),
                                          [&](const QAction *a) { return a->text() == title; });
            QVERIFY2(set != sets.cend(), qPrintable(title));
            (*set)->trigger();
        };
        addSet("Windows");
        addSet("macOS");
        const QStringList added = {"desktop.ini",
                                   "$RECYCLE.BIN",
                                   "ehthumbs.db",
                                   ".TemporaryItems",
                                   ".DocumentRevisions-V100",
                                   ".apdisk",
                                   ".AppleDouble",
                                   ".AppleDB",
                                   ".AppleDesktop",
                                   ".com.apple.timemachine.donotpresent",
                                   QStringLiteral("Icon\u240d")};
        QCOMPARE(listed(options), DefaultCleanupRules() + added);
        QVERIFY(catcher.boxes.isEmpty());
        // Adding a set makes its last rule current, unlike adding a single rule, which keeps the
        // current row. The Modify further down relies on this to open the "Icon" rule.
        QCOMPARE(rules(options)->currentRow(), rules(options)->count() - 1);

        // Nothing of the set is missing now: nothing is added twice, and the user is told.
        addSet("Windows");
        // The 6 defaults and the 11 added rules make 17, the same as before the repeated call.
        QCOMPARE(listed(options).size(), 6 + added.size());
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.first().text,
                 QStringLiteral("The list holds every rule for Windows already."));

        // The editor shows the sign too, and a typed sign stands for the character.
        const auto shown = answerRules({QStringLiteral("Folder\u240d")});
        button(options, "btnModify")->click();
        QCOMPARE(*shown, QStringList{QStringLiteral("Icon\u240d")});
        button(options, "okButton")->click();
        const QStringList stored = ReadCleanupRules();
        // Saving turns the sign back into the character: "Folder" with the typed sign is stored as
        // "Folder\r".
        QCOMPARE(stored.last(), QStringLiteral("Folder\r"));
        // Rows 0 to 5 are the defaults, so rows 6 to 8 are the first three added rules, stored in
        // the order shown.
        QCOMPARE(stored.mid(6, 3), added.mid(0, 3));
    }

    void storedRulesThatCannotBeUsedAreToldOnOpening_data()
    {
        QTest::addColumn<QByteArray>("settingsFile");
        QTest::addColumn<QString>("told");
        QTest::addColumn<QStringList>("shown");
        QByteArray randomBytes(4096, '\0');
        QRandomGenerator(14).fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), 1024);
        QTest::newRow("random bytes")
            << randomBytes << "could not be read" << DefaultCleanupRules();
        QTest::newRow("cut off mid-entry") << QByteArray("[rules]\n1\\rule=.DS_Store\n2\\ru")
                                           << "could not be read" << DefaultCleanupRules();
        // This file can be read, but "[" opens a set without closing it and "a/b" holds a
        // separator. The list shows these stored rules, not the defaults.
        QTest::newRow("none usable")
            << QByteArray("[rules]\n1\\rule=[\n2\\rule=a/b\nsize=2\n")
            << "None of the stored cleanup rules can ever match" << QStringList({"[", "a/b"});
    }

    void storedRulesThatCannotBeUsedAreToldOnOpening()
    {
        if (QSysInfo::productType() == QLatin1String("windows"))
            QSKIP("on Windows the store is the registry, not a file");
        QFETCH(QByteArray, settingsFile);
        QFETCH(QString, told);
        QFETCH(QStringList, shown);
        // Must come before the dialog is built, because the rules are already in its list before
        // it is shown.
        writeSettingsFile(settingsFile);
        const MessageBoxCatcher catcher;
        wndOptions options;
        QCOMPARE(listed(options), shown);
        options.show();
        // The message may come only once the event loop runs after show, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QVERIFY2(catcher.boxes.first().text.contains(told), qPrintable(catcher.boxes.first().text));
    }

    // Goes through the platform's autostart entry rather than AppSettings: a checked box saved
    // with OK creates the entry, and a new dialog reads it back. The second half also removes what
    // the first half created.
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

// The tests build widgets, which need a QApplication; the guiless main would give them only a
// QCoreApplication.
QTEST_MAIN(tst_Options)
#include "tst_options.moc"
