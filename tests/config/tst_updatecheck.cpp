#include "config/AppSettings.h"
#include "config/Translations.h"
#include "config/UpdateClient.h"
#include "config/wndAbout.h"
#include "tests/common/HttpTestServer.h"
#include "tests/common/MessageBoxCatcher.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestTranslator.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {
const QString Current = QStringLiteral("Installed version is the most current one");
const QString NewVersion = QStringLiteral("A new version is available for download: Brisklo v");

enum class Server { Answers, ClosesAtOnce, NotListening };

// Every check answers by its deadline, however busy the machine: wait that long, not less.
constexpr int AnswerWithin = UpdateClient::DefaultDeadline + 10000;

QByteArray Ok(const QByteArray &body)
{
    return HttpTestServer::response(200, "OK", body);
}
} // namespace

// The update check as the About dialog runs it, against a real HTTP server on 127.0.0.1.
class tst_UpdateCheck : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<HttpTestServer> server;

    static void clickCheck(wndAbout &dialog)
    {
        dialog.findChild<QPushButton *>("btnCheckUpdates")->click();
    }

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init()
    {
        env->clearSettings();
        server = std::make_unique<HttpTestServer>();
        AppSettings().setSiteHost(server->authority());
    }

    void requestOnTheWire()
    {
        server->answerWith(Ok("1.0"));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        QCOMPARE(server->requests.size(), 1);
        const QByteArrayList head = server->requests.first();
        QCOMPARE(head.mid(0, 4), QByteArrayList({"GET /brisklo/ver.ver HTTP/1.1",
                                                 "Host: " + server->authority().toLatin1(),
                                                 "Accept: */*", "User-Agent: Brisklo"}));
        // Qt adds its connection headers after ours; it must not offer a protocol upgrade.
        for (const QByteArray &line : head)
            QVERIFY2(!line.startsWith("Upgrade:"), line.constData());
    }

    // Behind a company proxy the check goes through the proxy the system names (on Linux the
    // environment's http_proxy).
    void requestGoesThroughTheSystemProxy()
    {
        server->answerWith(Ok("1.0"));
        AppSettings().setSiteHost("updates.invalid");
        qputenv("http_proxy", "http://" + server->authority().toLatin1());
        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        qunsetenv("http_proxy");
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.first().first(),
                 QByteArray("GET http://updates.invalid/brisklo/ver.ver HTTP/1.1"));
    }

    // The version file: a version is numbers joined by dots, white space around it allowed,
    // compared as numbers; anything else is not understood. Failures in plain words, with the
    // network's own text as the detail.
    void answers_data()
    {
        QTest::addColumn<Server>("behaviour");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("title");
        // The exact text of a version answer; a part of the text of a failure.
        QTest::addColumn<QString>("text");
        // A part of the detail of a failure.
        QTest::addColumn<QString>("detail");

        const auto W = QMessageBox::Warning;
        const auto I = QMessageBox::Information;
        const QString check = "New Version Check";
        const Server ok = Server::Answers;
        const QString notUnderstood = "The server's answer was not understood.";
        const auto row = [&](const char *name, const QByteArray &body, QMessageBox::Icon icon,
                             const QString &title, const QString &text) {
            QTest::newRow(name) << ok << Ok(body) << icon << title << text << QString();
        };
        row("same", "1.0", I, check, Current);
        row("same plus line end", "1.0\n", I, check, Current);
        row("white space around", " \t1.0\r\n ", I, check, Current);
        row("1.00 is 1.0", "1.00", I, check, Current);
        row("1.0.0 is 1.0", "1.0.0", I, check, Current);
        row("1 is 1.0", "1", I, check, Current);
        row("0.9", "0.9", I, check, Current);
        row("1.01", "1.01", W, check, NewVersion + "1.01");
        row("1.0.1", "1.0.1", W, check, NewVersion + "1.0.1");
        row("2.0 trimmed", "2.0\n", W, check, NewVersion + "2.0");
        row("10 as a number", "10", W, check, NewVersion + "10");
        row("NUL cuts before comparing",
            QByteArray("1.0\0"
                       "9",
                       5),
            I, check, Current);
        row("NUL cuts the shown text", QByteArray("1.5\0junk", 8), W, check, NewVersion + "1.5");
        row("exactly the cap", QByteArray(UpdateClient::MaxAnswerSize - 3, ' ') + "1.0", I, check,
            Current);
        row("empty", "", W, "Warning", notUnderstood);
        row("garbage", "Welcome to our site!", W, "Warning", notUnderstood);
        row("markup", "<b>2.0</b>", W, "Warning", notUnderstood);
        row("letters", "v2.0", W, "Warning", notUnderstood);
        row("Latin-1", "2.0\xe9", W, "Warning", notUnderstood);
        row("two versions", "2.0\n3.0", W, "Warning", notUnderstood);
        row("empty part", "2..0", W, "Warning", notUnderstood);
        row("huge number", "99999999999.0", W, "Warning", notUnderstood);
        QTest::newRow("404 is a failure")
            << ok << HttpTestServer::response(404, "Not Found", "2.0") << W << "Warning"
            << "HTTP status 404"
            << "Not Found";
        QTest::newRow("301 is not followed")
            << ok << HttpTestServer::response(301, "Moved", "2.0", "Location: /elsewhere\r\n") << W
            << "Warning"
            << "HTTP status 301" << QString();
        QTest::newRow("10 MB body") << ok << Ok(QByteArray(10 * 1024 * 1024, '2')) << W << "Warning"
                                    << "64 KiB" << QString();
        QTest::newRow("closed at once") << Server::ClosesAtOnce << QByteArray() << W << "Warning"
                                        << "closed the connection before it answered"
                                        << "closed";
        QTest::newRow("nobody listens") << Server::NotListening << QByteArray() << W << "Warning"
                                        << "refused the connection"
                                        << "refused";
    }
    void answers()
    {
        QFETCH(Server, behaviour);
        QFETCH(QByteArray, response);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, detail);

        server->answerWith(response);
        if (behaviour == Server::ClosesAtOnce)
            server->closeAtOnce();
        if (behaviour == Server::NotListening)
            server.reset();

        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);

        const MessageBoxCatcher::Box box = catcher.boxes.first();
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.title, title);
        if (title == "Warning")
            QVERIFY2(box.text.contains(text, Qt::CaseInsensitive), qPrintable(box.text));
        else
            QCOMPARE(box.text, text);
        QVERIFY2(box.detailedText.contains(detail, Qt::CaseInsensitive),
                 qPrintable(box.detailedText));
        QCOMPARE(box.textFormat, Qt::PlainText);
        QCOMPARE(box.parent, &dialog);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        if (behaviour == Server::Answers)
            QCOMPARE(server->requests.size(), 1);
    }

    void twoChecksGiveOneAnswer()
    {
        server->answerWith(Ok("2.0"));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        QCOMPARE(server->requests.size(), 2);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::qWait(200);
        QCOMPARE(catcher.boxes.size(), 1);
    }

    // Every answer in the user's language, the new version's among them.
    void answersInTheUsersLanguage()
    {
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        const QByteArray responses[] = {Ok("1.0"), Ok("2.0"), Ok("junk")};
        for (qsizetype answered = 0; answered < 3; ++answered) {
            server->answerWith(responses[answered]);
            clickCheck(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), answered + 1, AnswerWithin);
        }
        QCOMPARE(catcher.boxes.at(0).title, "Suche nach neuer Version");
        QCOMPARE(catcher.boxes.at(0).text, "Die installierte Version ist die neueste");
        QCOMPARE(catcher.boxes.at(1).title, "Suche nach neuer Version");
        QCOMPARE(catcher.boxes.at(1).text,
                 "Eine neue Version steht zum Herunterladen bereit: Brisklo v2.0");
        QCOMPARE(catcher.boxes.at(2).title, "Warnung");
        QCOMPARE(catcher.boxes.at(2).text, "Die Antwort des Servers wurde nicht verstanden.");
    }

    void titlesAndCurrentTextUseTheOwnersTranslation()
    {
        const TestTranslator translator("wndAbout", TestTranslator::mark);
        MessageBoxCatcher catcher;
        wndAbout dialog;
        const QByteArray responses[] = {Ok("1.0"), Ok("2.0"),
                                        HttpTestServer::response(404, "Not Found", "")};
        for (qsizetype answered = 0; answered < 3; ++answered) {
            server->answerWith(responses[answered]);
            clickCheck(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), answered + 1, AnswerWithin);
        }
        QCOMPARE(catcher.boxes.at(0).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(0).text, TestTranslator::mark(Current));
        QCOMPARE(catcher.boxes.at(1).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(1).text, TestTranslator::mark(NewVersion + "2.0"));
        QCOMPARE(catcher.boxes.at(2).title, "[Warning]");
    }

    // The whole check has a deadline: a server that stays silent, or one that sends a byte
    // now and then and never finishes, gives up in the end.
    void slowServersMeetTheDeadline_data()
    {
        QTest::addColumn<int>("trickleInterval"); // 0: silent
        QTest::newRow("silent") << 0;
        QTest::newRow("a byte every 100 ms") << 100;
    }
    void slowServersMeetTheDeadline()
    {
        QFETCH(int, trickleInterval);
        if (trickleInterval > 0)
            server->trickle(trickleInterval);
        else
            server->stayQuiet();
        UpdateClient client;
        client.setDeadline(1000);
        QSignalSpy done(&client, &UpdateClient::done);
        client.requestVersion();
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(client.errorString(), QString("The server did not answer in time."));
        // The client let go of the connection. Wine does not always tell a server in the same
        // process that its peer went while it is still writing to it.
#ifndef Q_OS_WIN
        QTRY_COMPARE(server->droppedByClient, 1);
#endif
    }

    void aCheckAfterAnAnswerStartsAfresh()
    {
        server->answerWith(HttpTestServer::response(404, "Not Found", ""));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        server->answerWith(Ok("1.0"));
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 2, AnswerWithin);
        QCOMPARE(catcher.boxes.last().text, Current);
    }
};

QTEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
