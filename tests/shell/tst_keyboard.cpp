#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/ui/wndDetails.h"
#include "cleanup/ui/wndHistory.h"
#include "cleanup/ui/wndPreview.h"
#include "cleanup/ui/wndResults.h"
#include "config/Translations.h"
#include "config/wndAbout.h"
#include "config/wndOptions.h"
#include "drives/wndRefreshDrive.h"
#include "shell/LinkLabelFocus.h"
#include "shell/wndBrisklo.h"
#include "tests/common/TestEnvironment.h"
#include "tools/render/SampleWindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// The tray menu is the window's one unnamed menu.
QMenu *trayMenu(QWidget *window)
{
    for (QMenu *menu : window->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly))
        if (menu->objectName().isEmpty())
            return menu;
    return nullptr;
}

// Where a key goes: an open menu first, then the widget with the focus.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// Presses keys given as "Tab Tab Alt+H Return", one after the other.
void press(const QString &keys)
{
    for (const QString &key : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(keyTarget(), combination.key(), combination.keyboardModifiers());
    }
}

// The letter after a single "&" of a text, upper case; none for "&&" or no "&".
QChar altLetter(const QString &text)
{
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('&'), at + 2)) {
        if (text.at(at + 1) != QLatin1Char('&'))
            return text.at(at + 1).toUpper();
    }
    return {};
}

// "letter: text, text" for each Alt letter that more than one of the texts carries.
QStringList clashes(const QStringList &texts)
{
    QMap<QChar, QStringList> byLetter;
    for (const QString &text : texts)
        if (const QChar letter = altLetter(text); !letter.isNull())
            byLetter[letter].append(text);
    QStringList result;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it->size() > 1)
            result.append(QString(it.key()) + ": " + it->join(", "));
    return result;
}

QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (action->isVisible() && !action->isSeparator())
            texts.append(action->text());
    return texts;
}

// The texts that give a dialog's Alt letters: its buttons and check boxes, and the labels
// that lead to a field.
QStringList dialogTexts(const QWidget *dialog)
{
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy())
            texts.append(label->text());
    return texts;
}

// Fusion draws the default button as it draws the focus, and an empty list has nothing to
// mark; every other control must look different with the focus.
bool marksFocusApart(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        return !button->isDefault();
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->model() && view->model()->rowCount() > 0;
    return true;
}

// The sample windows, but the drive picker as it opens with no USB drive connected: its sample
// drives are only pictures, no drives it could clean.
std::unique_ptr<QWidget> windowUnderTest(const QString &name)
{
    if (name == "drive-picker")
        return std::make_unique<wndRefreshDrive>();
    return MakeSampleWindow(name);
}

bool showAndActivate(QWidget *window)
{
    window->show();
    return QTest::qWaitForWindowActive(window);
}

// Closes, and names, every dialog that opens in front of the window under test.
class NestedDialogs : public QObject
{
public:
    explicit NestedDialogs(QWidget *window)
        : window(window)
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || dialog == this->window)
                return;
            titles.append(dialog->windowTitle());
            dialog->reject();
        });
        poll.start(20);
    }

    QStringList titles;

private:
    QWidget *window;
    QTimer poll;
};

} // namespace

// Every window used with the keyboard alone: Tab reaches each control in the order it is
// seen and marks it, Enter runs the main action, Escape cancels, and no two commands of a menu
// or a dialog share an Alt letter.
class tst_Keyboard : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
        // As in the program, where the main window lives as long as any dialog.
        LinkLabelFocus::install();
    }

    void altLettersAreUnique_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("part");
        // Letters that two of the program's given texts share: kept, and pressing the letter
        // again moves on to the next item (keySequences).
        QTest::addColumn<QStringList>("keptClashes");
        // English, the program's own texts, then each translation, which has no clash at all.
        QTest::addColumn<QString>("language");

        const QStringList languages = QStringList{QString()} + Translations::shippedLanguages();
        for (const QString &language : languages) {
            const bool english = language.isEmpty();
            const auto row = [&language](const char *name) -> QTestData & {
                return QTest::addRow("%s%s%s", qPrintable(language), language.isEmpty() ? "" : ": ",
                                     name);
            };
            row("menu bar") << "main-window"
                            << "menuBar" << QStringList() << language;
            row("Brisklo menu") << "main-window"
                                << "menuBrisklo"
                                << (english ? QStringList{"C: &Custom Cleanup, &Close to tray"}
                                            : QStringList())
                                << language;
            row("Help menu") << "main-window"
                             << "menu_Help" << QStringList() << language;
            row("tray menu") << "main-window"
                             << "tray"
                             << (english ? QStringList{"A: Cleanup &All USB Drives, &About",
                                                       "O: &Open, &Options"}
                                         : QStringList())
                             << language;
            // Every other window is a dialog.
            for (const SampleWindow &dialog : SampleWindows().mid(1))
                row(qPrintable(dialog.name))
                    << dialog.name << QString()
                    << (english && dialog.name == "options"
                            ? QStringList{"H: Run &hidden, Include USB &hard disks and SSDs"}
                            : QStringList())
                    << language;
        }
    }

    void altLettersAreUnique()
    {
        QFETCH(QString, window);
        QFETCH(QString, part);
        QFETCH(QStringList, keptClashes);
        QFETCH(QString, language);
        std::optional<Translations> translations;
        if (!language.isEmpty())
            translations.emplace(QLocale(language));
        const std::unique_ptr<QWidget> widget = windowUnderTest(window);
        QStringList texts;
        if (part == "menuBar") {
            for (const QAction *action : widget->findChild<QMenuBar *>()->actions())
                texts.append(action->text());
        } else if (part == "tray") {
            texts = actionTexts(trayMenu(widget.get()));
        } else if (!part.isEmpty()) {
            texts = actionTexts(widget->findChild<QMenu *>(part));
        } else {
            texts = dialogTexts(widget.get());
        }
        QVERIFY(!texts.isEmpty());
        QCOMPARE(clashes(texts), keptClashes);
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");

        QTest::newRow("main window")
            << "main-window" << QStringList{"CleanupDrive", "CleanupAllDrives", "CustomCleanup"};
        QTest::newRow("Options") << "options" << QStringList{"startAtStartup",  "runHidden",
                                                             "autoCleanup",     "SilentAutoCleanup",
                                                             "includeUsbDisks", "rulesList",
                                                             "btnAdd",          "btnModify",
                                                             "btnRemove",       "btnAddSet",
                                                             "okButton",        "cancelButton"};
        // Without drives the list is empty and "Preview" and "Cleanup" are disabled.
        QTest::newRow("picker") << "drive-picker"
                                << QStringList{"listWidget", "selectAll", "rescanList",
                                               "cancelButton"};
        QTest::newRow("About") << "about"
                               << QStringList{"cancelButton", "label_10", "btnHomepage",
                                              "btnSendFeedback", "btnCheckUpdates"};
        QTest::newRow("report") << "results"
                                << QStringList{"cancelButton", "textBrowser", "detailsButton"};
    }

    // Tab goes round every control once, and each shows that it has the focus. A dialog opens
    // with the focus on its default button where it has one.
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        const std::unique_ptr<QWidget> widget = windowUnderTest(window);
        QVERIFY(showAndActivate(widget.get()));
        // Styles mark the focus once the keyboard has moved it.
        press("Tab Backtab");
        QStringList reached;
        for (int step = 0; step <= order.size(); ++step) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            const QImage focused = focus->grab().toImage();
            reached.append(focus->objectName());
            press("Tab");
            if (marksFocusApart(focus))
                QVERIFY2(focus->grab().toImage() != focused,
                         qPrintable(reached.join(' ') + " shows no focus mark"));
        }
        QCOMPARE(reached, order + QStringList{order.first()});
    }

    // Enter on a link reached by Tab follows it, as a click does.
    void enterFollowsTheLinkTabReached()
    {
        wndRefreshDrive picker;
        QVERIFY(showAndActivate(&picker));
        QSignalSpy rescans(picker.findChild<QLabel *>("rescanList"), &QLabel::linkActivated);
        press("Tab Tab Return");
        QCOMPARE(rescans.size(), 1);
        QVERIFY(picker.isVisible());
    }

    void keySequences_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("keys");
        // The dialog's result, or -1 while it stays open.
        QTest::addColumn<int>("result");
        // The titles of the dialogs the keys opened in front of it.
        QTest::addColumn<QStringList>("opened");

        const int open = -1, rejected = QDialog::Rejected, accepted = QDialog::Accepted;
        QTest::newRow("Options: Enter saves") << "options"
                                              << "Return" << accepted << QStringList();
        QTest::newRow("Options: Enter in the rules saves")
            << "options"
            << "Alt+U Down Return" << accepted << QStringList();
        QTest::newRow("Options: Escape cancels") << "options"
                                                 << "Escape" << rejected << QStringList();
        QTest::newRow("Options: Alt+D adds a rule")
            << "options"
            << "Alt+D" << open << QStringList{"Add Cleanup Rule"};
        QTest::newRow("Options: Alt+M modifies")
            << "options"
            << "Alt+M" << open << QStringList{"Modify Cleanup Rule"};
        QTest::newRow("Options: a focused button is pressed by Enter")
            << "options"
            << "Alt+U Tab Return" << open << QStringList{"Add Cleanup Rule"};
        QTest::newRow("picker: Enter never cancels") << "drive-picker"
                                                     << "Return" << open << QStringList();
        QTest::newRow("picker: Escape cancels") << "drive-picker"
                                                << "Escape" << rejected << QStringList();
        QTest::newRow("About: Enter closes") << "about"
                                             << "Return" << rejected << QStringList();
        QTest::newRow("report: Enter closes") << "results"
                                              << "Return" << rejected << QStringList();
        QTest::newRow("report: Alt+D shows the details")
            << "results"
            << "Alt+D" << open << QStringList{"Cleanup details"};
        QTest::newRow("details: Escape closes") << "details"
                                                << "Escape" << rejected << QStringList();
        QTest::newRow("details: Alt+S saves") << "details"
                                              << "Alt+S" << open << QStringList{"Save as text"};
        QTest::newRow("preview: Enter only closes") << "preview"
                                                    << "Return" << rejected << QStringList();
        QTest::newRow("preview: Alt+U cleans") << "preview"
                                               << "Alt+U" << accepted << QStringList();
        QTest::newRow("history: Escape closes") << "history"
                                                << "Escape" << rejected << QStringList();
        QTest::newRow("main window: Space runs the focused command")
            << "main-window"
            << "Space" << open << QStringList{"Refresf USB Drive"};
        QTest::newRow("main window: Tab Space") << "main-window"
                                                << "Tab Space" << open << QStringList{"Brisklo"};
        QTest::newRow("main window: Return runs the focused command")
            << "main-window"
            << "Return" << open << QStringList{"Refresf USB Drive"};
        QTest::newRow("main window: Tab Enter") << "main-window"
                                                << "Tab Enter" << open << QStringList{"Brisklo"};
        QTest::newRow("Brisklo menu by Alt letters")
            << "main-window"
            << "Alt+B O" << open << QStringList{"Brisklo Options"};
        QTest::newRow("Brisklo menu: the second C") << "main-window"
                                                    << "Alt+B H" << open << QStringList{"History"};
        QTest::newRow("Help menu by Alt letters") << "main-window"
                                                  << "Alt+H A" << open << QStringList{"About"};
        QTest::newRow("tray menu: O twice reaches Options")
            << "tray"
            << "O O Return" << open << QStringList{"Brisklo Options"};
        QTest::newRow("tray menu: A twice reaches About")
            << "tray"
            << "A A Return" << open << QStringList{"About"};
        QTest::newRow("tray menu: History") << "tray"
                                            << "H" << open << QStringList{"History"};
    }

    void keySequences()
    {
        QFETCH(QString, window);
        QFETCH(QString, keys);
        QFETCH(int, result);
        QFETCH(QStringList, opened);
        const bool tray = window == "tray";
        const std::unique_ptr<QWidget> widget = windowUnderTest(tray ? "main-window" : window);
        QVERIFY(showAndActivate(widget.get()));
        if (tray) {
            QMenu *menu = trayMenu(widget.get());
            menu->popup(widget->geometry().center());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        }
        NestedDialogs nested(widget.get());
        press(keys);
        QTRY_COMPARE(nested.titles, opened);
        auto *dialog = qobject_cast<QDialog *>(widget.get());
        if (result < 0) {
            QVERIFY(widget->isVisible());
        } else {
            QTRY_VERIFY(!widget->isVisible());
            QCOMPARE(dialog->result(), result);
        }
    }
};

QTEST_MAIN(tst_Keyboard)
#include "tst_keyboard.moc"
