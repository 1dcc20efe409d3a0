#include "BriskloVersion.h"
#include "config/AppSettings.h"
#include "config/wndAbout.h"
#include "tests/common/BrowserStandIn.h"
#include "tests/common/HttpTestServer.h"
#include "tests/common/MessageBoxCatcher.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestTranslator.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The name is the widget's objectName, and T its class or a base of it: btnHomepage is fetched as
// a QWidget for the tab order and as a QPushButton for clicking.
template<typename T>
T *Child(const QWidget &dialog, const char *name)
{
    T *child = dialog.findChild<T *>(name);
    Q_ASSERT(child);
    return child;
}
} // namespace

class tst_wndAbout : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { env->clearSettings(); }

    void formShowsNameVersionAndDate()
    {
        wndAbout dialog;
        dialog.show();
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(dialog.width() >= 409);
        QCOMPARE(dialog.windowTitle(), QString("About"));
        QCOMPARE(Child<QLabel>(dialog, "label_2")->text(), QString("Brisklo"));
        QCOMPARE(Child<QLabel>(dialog, "labelVersion")->text(),
                 QString("Version %1").arg(BriskloVersion));
        QCOMPARE(Child<QLabel>(dialog, "labelDate")->text(), QString("07/05/2009"));
        QVERIFY(Child<QLabel>(dialog, "label_10")->width() >= 393);

        QWidget *focus = Child<QWidget>(dialog, "btnHomepage");
        QStringList tabOrder;
        // The focus chain is a ring without a first widget, so the walk starts at a named button
        // and takes a fixed number of steps.
        for (int i = 0; i < 4; ++i, focus = focus->nextInFocusChain())
            tabOrder << focus->objectName();
        QCOMPARE(tabOrder, QStringList({"btnHomepage", "btnSendFeedback", "btnCheckUpdates",
                                        "cancelButton"}));
    }

    // The release date, 5 July 2009, as each locale writes dates, always with the whole year.
    void releaseDateInTheLocalesFormat_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("American English") << "en_US"
                                          << "07/05/2009";
        QTest::newRow("no locale") << "C"
                                   << "07/05/2009";
        QTest::newRow("British English, day first") << "en_GB"
                                                    << "05/07/2009";
        QTest::newRow("German") << "de_DE"
                                << "05.07.2009";
        QTest::newRow("French") << "fr_FR"
                                << "05/07/2009";
        QTest::newRow("Spanish, two-digit year made whole") << "es_ES"
                                                            << "5/7/2009";
    }
    void releaseDateInTheLocalesFormat()
    {
        QFETCH(QString, locale);
        QFETCH(QString, date);
        QCOMPARE(ReleaseDateText(QLocale(locale)), date);
        // A default-constructed QLocale is the current default. It is put back right after the
        // dialog is built and before the comparison, because a failing QCOMPARE leaves the
        // function at once and would hand the changed locale to later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(locale));
        wndAbout dialog;
        QLocale::setDefault(previous);
        QCOMPARE(Child<QLabel>(dialog, "labelDate")->text(), date);
    }

    // The three buttons stand in one row, apart, as wide as their texts need in this system's
    // font; "Close" ends where the row ends, below it.
    void buttonsHoldTheirTextsWhole()
    {
        wndAbout dialog;
        // Showing the dialog applies its layout, so the positions and sizes read below are the
        // final ones.
        dialog.show();
        // Null until the first button has been seen: that one is checked for size only, each later
        // one also against its left neighbour.
        QRect left;
        for (const char *name : {"btnHomepage", "btnSendFeedback", "btnCheckUpdates"}) {
            const QPushButton *button = Child<QPushButton>(dialog, name);
            QVERIFY2(button->width() >= button->sizeHint().width(), name);
            QVERIFY2(button->height() >= button->sizeHint().height(), name);
            if (!left.isNull()) {
                QCOMPARE(button->y(), left.y());
                // QRect::right() is the last column inside the rectangle: a button at x 10 that is
                // 80 wide has right() 89, so the next one must start at 90 or later.
                QVERIFY2(button->x() > left.right(), name);
            }
            left = button->geometry();
        }
        const QPushButton *close = Child<QPushButton>(dialog, "cancelButton");
        QVERIFY(close->width() >= close->sizeHint().width());
        QCOMPARE(close->geometry().right(), left.right());
        QVERIFY(close->y() > left.bottom());
        QVERIFY2(close->y() - left.bottom() < close->height(), "no empty gap above Close");
        QVERIFY(dialog.rect().contains(left));
        QVERIFY(dialog.rect().contains(close->geometry()));
    }

    void versionAndDateStayUntranslated()
    {
        // The translator puts brackets around the texts of the dialog's context, so a text that
        // went through translation shows them and one that did not stays bare.
        const TestTranslator translator("wndAbout", TestTranslator::mark);
        wndAbout dialog;
        QCOMPARE(dialog.windowTitle(), QString("[About]"));
        QCOMPARE(Child<QLabel>(dialog, "label_4")->text(), QString("[Released]"));
        QCOMPARE(Child<QLabel>(dialog, "labelVersion")->text(),
                 QString("Version %1").arg(BriskloVersion));
        QCOMPARE(Child<QLabel>(dialog, "labelDate")->text(), QString("07/05/2009"));
    }

    void linksOpenTheMakersPages()
    {
        AppSettings().setSiteHost("127.0.0.1:8080");
        BrowserStandIn browser;
        wndAbout dialog;
        Child<QPushButton>(dialog, "btnHomepage")->click();
        Child<QPushButton>(dialog, "btnSendFeedback")->click();
        // The signal is emitted by hand, so the test need not hit the link with the mouse. Its "#"
        // carries no address; the home page is expected all the same.
        emit Child<QLabel>(dialog, "label_10")->linkActivated("#");
        QCOMPARE(browser.opened, QList<QUrl>({QUrl("http://127.0.0.1:8080/brisklo/"),
                                              QUrl("http://127.0.0.1:8080/feedback.php"),
                                              QUrl("http://127.0.0.1:8080/brisklo/")}));
    }

    void closingWithACheckPendingLeavesNothingBehind()
    {
        HttpTestServer server;
        // The server takes the request but never answers, which keeps the check pending while the
        // dialog is closed.
        server.stayQuiet();
        AppSettings().setSiteHost(server.authority());
        MessageBoxCatcher catcher;
        auto dialog = std::make_unique<wndAbout>();
        dialog->show();
        Child<QPushButton>(*dialog, "btnCheckUpdates")->click();
        // The request must have arrived before the dialog closes; otherwise there might be no
        // connection yet for the server to see dropped.
        QTRY_COMPARE(server.requests.size(), 1);

        Child<QPushButton>(*dialog, "cancelButton")->click();
        dialog.reset();
        // The override cursor belongs to the whole application, so one left set would outlast the
        // dialog. It must be gone as soon as the dialog is destroyed, without another turn of the
        // event loop.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        // The request is abandoned, and nobody reports the abandonment.
        QTRY_COMPARE(server.droppedByClient, 1);
        // A stray message box could still come from a queued event, so the event loop runs a
        // little longer before the catcher is found empty.
        QTest::qWait(100);
        QVERIFY(catcher.boxes.isEmpty());
    }
};

QTEST_MAIN(tst_wndAbout)
#include "tst_wndabout.moc"
