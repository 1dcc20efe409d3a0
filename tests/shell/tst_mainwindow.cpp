/*
 * Drives the real main window through its actions, keys and close button, and checks what the user
 * would meet: menus, window state, dialogs, message boxes and requests to the site. Settings are
 * reset before each test, and each test builds its own window after preparing the settings it
 * needs. Actions that open a dialog do not return until it closes, so whatever answers the dialog
 * is set up before the action is triggered. Process-wide state that a test changes, such as an
 * environment variable or the quit flag, is put back by that same test.
 */
#include "config/AppSettings.h"
#include "config/CleanupRules.h"
#include "config/wndOptions.h"
#include "shell/wndBrisklo.h"
#include "tests/common/BrowserStandIn.h"
#include "tests/common/HttpTestServer.h"
#include "tests/common/MessageBoxCatcher.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"

#include <QAction>
#include <QCommandLinkButton>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

// The main window on a desktop without a notification area (the offscreen platform has none):
// the window must never become invisible there.
class tst_MainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Separators become "|", so a comparison covers the grouping and order of a menu as well as
    // its texts, ampersands included.
    static QStringList texts(const QList<QAction *> &actions)
    {
        QStringList result;
        for (const QAction *action : actions)
            result << (action->isSeparator() ? QString("|") : action->text());
        return result;
    }

    static QMenu *menu(wndBrisklo &window, const char *name)
    {
        return window.findChild<QMenu *>(name);
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    // Runs before each test and each data row. The first-run flag must be off after the clearing:
    // with it on, building a window opens the options dialog, which would hold up tests that do
    // not expect it.
    void init()
    {
        env->clearSettings();
        AppSettings().setFirstRun(false);
    }

    void formAndMenus()
    {
        wndBrisklo window;
        QCOMPARE(window.objectName(), QString("wndBriskloClass"));
        QCOMPARE(window.windowTitle(), QString("Brisklo"));
        // One size, the form's width or what its texts need: tst_layouts checks the texts.
        window.show();
        // Equal limits fix the size, so the resize to 600 by 100 below must leave it as it was.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.width() >= 326);
        const QSize shown = window.size();
        window.resize(600, 100);
        QCOMPARE(window.size(), shown);

        QCOMPARE(texts(menu(window, "menuBrisklo")->actions()),
                 QStringList({"&Options", "|", "Clenup &USB Drive", "Cleanup &All USB Drives",
                              "&Custom Cleanup", "Pre&view Custom Cleanup", "&History", "|",
                              "&Close to tray", "&Shutdown"}));
        QCOMPARE(texts(menu(window, "menu_Help")->actions()),
                 QStringList({"&Online Help", "&Check For Updates", "|", "&About"}));
        const auto *options = window.findChild<QAction *>("actionOptions");
        QCOMPARE(options->shortcut(), QKeySequence("Ctrl+O"));
        // On macOS this role moves the entry into the application menu.
        QCOMPARE(window.findChild<QAction *>("actionExit")->menuRole(), QAction::QuitRole);

        const auto buttons = window.findChildren<QCommandLinkButton *>();
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(window.findChild<QCommandLinkButton *>("CleanupAllDrives")->description(),
                 QString("Remove unnecessary objects from all USB drives"));
    }

    // The program's icon shows on the window and on what it opens, message boxes included.
    void windowsCarryTheProgramsIcon()
    {
        wndBrisklo window;
        // Images compare equal only in the same format, so both sides are brought to premultiplied
        // ARGB32.
        const QImage icon = QImage(":/wndBrisklo/Resources/cleanup.png")
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QMessageBox box(QMessageBox::Warning, "Brisklo", "text", QMessageBox::Ok, &window);
        // Without an own icon a widget takes its parent's, and without a parent the application's.
        // This dialog therefore passes only if the icon is set for the whole application, while
        // the box could inherit it from the window.
        const QDialog unparented;
        for (const QWidget *shown :
             {static_cast<const QWidget *>(&window), static_cast<const QWidget *>(&box),
              static_cast<const QWidget *>(&unparented)})
            QCOMPARE(shown->windowIcon().pixmap(32).toImage().convertToFormat(icon.format()), icon);
    }

    void trayMenuRunsTheFormsActions()
    {
        wndBrisklo window;
        // The tray menu has no object name, so it is recognised as the unnamed menu directly below
        // the window. A second unnamed one there would make this pick ambiguous, as the last found
        // wins.
        const QList<QMenu *> menus =
            window.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
        QMenu *tray = nullptr;
        for (QMenu *candidate : menus)
            if (candidate->objectName().isEmpty())
                tray = candidate;
        QVERIFY(tray);
        QCOMPARE(texts(tray->actions()),
                 QStringList({"&Open", "&Options", "|", "Clenup &USB Drive",
                              "Cleanup &All USB Drives", "&Eject", "&Custom Cleanup",
                              "Pre&view Custom Cleanup", "&History", "|", "&About", "&Shutdown"}));
        QCOMPARE(tray->defaultAction()->text(), QString("&Open"));
        // Compares pointers: the tray menu must hold the very action of the form, not a copy with
        // the same text, so that its state and handler are shared.
        QVERIFY(tray->actions().contains(window.findChild<QAction *>("actionExit")));
    }

    void withoutTrayTheWindowIsMinimizedNeverHidden()
    {
        // A precondition: with a tray present, the checks below would test another case.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        wndBrisklo window; // "RunHidden" is true by default
        window.show();
        // close() returns false when the window refuses the close event. A minimized window still
        // counts as visible to Qt, so both states are checked.
        QVERIFY(window.close() == false);
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());

        // Restores the window first, or the second check would pass on the minimized state left by
        // the first.
        window.showNormal();
        window.findChild<QAction *>("actionClose_to_tray")->trigger();
        QVERIFY(window.isVisible());
        QVERIFY(window.isMinimized());
    }

    // What a second start of the program asks of the running copy.
    void bringToFrontShowsTheWindowRestored()
    {
        wndBrisklo window;
        window.hide();
        window.bringToFront();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());

        window.showMinimized();
        window.bringToFront();
        QVERIFY(window.isVisible());
        QVERIFY(!window.isMinimized());
    }

    void ctrlOOpensOptions()
    {
        wndBrisklo window;
        window.show();
        // A shortcut fires only in the active window; without this wait the key press could go
        // nowhere.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bool opened = false;
        // Registered before the key press, because keyClick() returns only after the dialog has
        // closed. Rejecting it ends the dialog's own event loop; otherwise the test would hang.
        whenModalOpens<wndOptions>([&opened](wndOptions *options) {
            opened = true;
            options->reject();
        });
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(opened);
    }

    // A system folder chosen for a custom cleanup or its preview is refused with a message
    // before anything is walked. A folder declared protected for the test, holding a file that
    // the rules select, stands for one where a cleanup would show; should a refusal of a real
    // system folder fail, the rule matches no name there.
    void customCleanupRefusesSystemFolders_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("folder"); // DECLARED stands for the declared folder
        const QString custom = "actionCustom_Cleanup";
        const QString preview = "actionPreview_Custom_Cleanup";
#ifdef Q_OS_WIN
        // SystemDrive has no trailing slash: "C:" becomes "C:/", the root, whereas "C:" alone
        // means the current folder on that drive.
        const QString root = qEnvironmentVariable("SystemDrive") + '/';
        const QString windows = QDir::fromNativeSeparators(qEnvironmentVariable("SystemRoot"));
        QTest::newRow("Windows folder") << custom << windows;
        QTest::newRow("inside the Windows folder, preview") << preview << windows + "/system32";
#else
        const QString root = "/";
#endif
        QTest::newRow("system root") << custom << root;
        QTest::newRow("system root, preview") << preview << root;
        QTest::newRow("declared") << custom << "DECLARED";
        QTest::newRow("inside the declared, preview") << preview << "DECLARED/inside";
    }

    void customCleanupRefusesSystemFolders()
    {
        QFETCH(QString, action);
        QFETCH(QString, folder);
        QTemporaryDir declared;
        const QString planted = declared.filePath("inside/never-x-brisklo-test");
        QVERIFY(QDir().mkpath(QFileInfo(planted).path()));
        QVERIFY(QFile(planted).open(QIODevice::WriteOnly));
        // "DECLARED/inside" becomes the temporary path followed by "/inside"; rows without the
        // word stay as they are.
        folder.replace("DECLARED", declared.path());
        {
            AppSettings settings;
            // The star stands for the "x" of the planted file, so a cleanup that did run would
            // select it and the last check would notice.
            WriteCleanupRules(settings, {"never-*-brisklo-test"});
        }
        // Set before the window is built and removed straight after the action, ahead of the first
        // check: a failing check returns from the function and would leave the variable to later
        // rows.
        qputenv("BRISKLO_PROTECTED_FOLDER", QFile::encodeName(declared.path()));
        wndBrisklo window;
        MessageBoxCatcher boxes;
        chooseFolder(folder);
        window.findChild<QAction *>(action)->trigger();
        qunsetenv("BRISKLO_PROTECTED_FOLDER");

        QCOMPARE(boxes.boxes.size(), 1);
        const MessageBoxCatcher::Box &refusal = boxes.boxes.constFirst();
        QCOMPARE(refusal.icon, QMessageBox::Warning);
        QCOMPARE(refusal.title, QString("Brisklo"));
        // Plain text keeps a folder name that looks like markup from being interpreted.
        QCOMPARE(refusal.textFormat, Qt::PlainText);
        // Only the beginning is compared, with the path in the platform's own separators; the
        // reason after the colon is left open.
        QVERIFY2(refusal.text.startsWith("Brisklo does not clean " +
                                         QDir::toNativeSeparators(folder) + ": "),
                 qPrintable(refusal.text));
        QVERIFY(QFile::exists(planted));
    }

    void firstRunShowsOptionsOnce()
    {
        // Overrides the false that init() has just written.
        AppSettings().setFirstRun(true);
        int shown = 0;
        whenModalOpens<wndOptions>([&shown](wndOptions *options) {
            ++shown;
            options->reject();
        });
        {
            wndBrisklo window;
        }
        // The window was never shown, so building it is enough to open the options. The flag must
        // then be off, or the next start would open them again.
        QCOMPARE(shown, 1);
        QVERIFY(!AppSettings().firstRun());
    }

    void helpMenuReachesTheSite()
    {
        HttpTestServer site;
        site.answerWith(HttpTestServer::response(200, "OK", "2.0"));
        AppSettings().setSiteHost(site.authority());
        BrowserStandIn browser;
        MessageBoxCatcher boxes;
        wndBrisklo window;
        // The wait runs the event loop, so a request sent at start-up would have time to arrive.
        QTest::qWait(100);
        QVERIFY2(site.requests.isEmpty(), "nothing is sent at start-up");

        window.findChild<QAction *>("actionHomepage")->trigger();
        QCOMPARE(browser.opened,
                 QList<QUrl>({QUrl("http://" + site.authority() + "/brisklo/help.php")}));

        window.findChild<QAction *>("action_Check_For_Updates")->trigger();
        // Checked right after the trigger, before the event loop can deliver the reply. The
        // retries below then let the request and its answer through.
        QCOMPARE(window.statusBar()->currentMessage(), QString("Checking for updates"));
        QTRY_COMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().parent, &window);
        QCOMPARE(boxes.boxes.first().text,
                 QString("A new version is available for download: Brisklo v2.0"));
        // Once the answer has been shown, the message and the busy cursor must both be gone.
        QCOMPARE(window.statusBar()->currentMessage(), QString());
        QVERIFY(!QApplication::overrideCursor());
    }

    void shutdownEndsTheEventLoopWithZero()
    {
        wndBrisklo window;
        window.show();
        // The timer fires only once exec() is running. Triggered before that, the request to quit
        // would be lost and exec() would not return.
        QTimer::singleShot(0, &window,
                           [&window] { window.findChild<QAction *>("actionExit")->trigger(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
        // Shutdown leaves this application-wide flag on; it is switched off again so that closing
        // a window cannot end the event loop of a test that follows.
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QApplication::setQuitOnLastWindowClosed(false);
    }
};

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
