#include "config/AppSettings.h"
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
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QCOMPARE(server->requests.size(), 1);
        const QByteArrayList head = server->requests.first();
        QCOMPARE(head.mid(0, 4), QByteArrayList({"GET /brisklo/ver.ver HTTP/1.1",
                                                 "Host: " + server->authority().toLatin1(),
                                                 "Accept: */*", "User-Agent: Brisklo"}));
        // Qt adds its connection headers after ours; it must not offer a protocol upgrade.
        for (const QByteArray &line : head)
            QVERIFY2(!line.startsWith("Upgrade:"), line.constData());
    }

    void answers_data()
    {
        QTest::addColumn<Server>("behaviour");
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("title");
        // The exact text of a version answer; a part of the text of a failure.
        QTest::addColumn<QString>("text");

        const auto W = QMessageBox::Warning;
        const auto I = QMessageBox::Information;
        const QString check = "New Version Check";
        const Server ok = Server::Answers;
        QTest::newRow("same") << ok << Ok("1.0") << I << check << Current;
        QTest::newRow("same plus line end")
            << ok << Ok("1.0\n") << W << check << NewVersion + "1.0\n";
        QTest::newRow("1.01") << ok << Ok("1.01") << W << check << NewVersion + "1.01";
        QTest::newRow("2.0") << ok << Ok("2.0") << W << check << NewVersion + "2.0";
        QTest::newRow("10 sorts after 1.0") << ok << Ok("10") << W << check << NewVersion + "10";
        QTest::newRow("empty") << ok << Ok("") << I << check << Current;
        QTest::newRow("0.9") << ok << Ok("0.9") << I << check << Current;
        QTest::newRow("NUL cuts before comparing") << ok
                                                   << Ok(QByteArray("1.0\0"
                                                                    "9",
                                                                    5))
                                                   << I << check << Current;
        QTest::newRow("NUL cuts the shown text")
            << ok << Ok(QByteArray("1.5\0junk", 8)) << W << check << NewVersion + "1.5";
        QTest::newRow("Latin-1") << ok << Ok("2.0\xe9") << W << check << NewVersion + "2.0\u00e9";
        QTest::newRow("markup stays text")
            << ok << Ok("<b>2.0</b>") << W << check << NewVersion + "<b>2.0</b>";
        QTest::newRow("exactly the cap")
            << ok << Ok(QByteArray(UpdateClient::MaxAnswerSize, '0')) << I << check << Current;
        QTest::newRow("404 is a failure")
            << ok << HttpTestServer::response(404, "Not Found", "2.0") << W << "Warning"
            << "HTTP status 404";
        QTest::newRow("301 is not followed")
            << ok << HttpTestServer::response(301, "Moved", "2.0", "Location: /elsewhere\r\n") << W
            << "Warning"
            << "HTTP status 301";
        QTest::newRow("10 MB body") << ok << Ok(QByteArray(10 * 1024 * 1024, '2')) << W << "Warning"
                                    << "64 KiB";
        QTest::newRow("closed at once") << Server::ClosesAtOnce << QByteArray() << W << "Warning"
                                        << "closed";
        QTest::newRow("nobody listens") << Server::NotListening << QByteArray() << W << "Warning"
                                        << "refused";
    }
    void answers()
    {
        QFETCH(Server, behaviour);
        QFETCH(QByteArray, response);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);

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
        QTRY_COMPARE(catcher.boxes.size(), 1);

        const MessageBoxCatcher::Box box = catcher.boxes.first();
        QCOMPARE(box.icon, icon);
        QCOMPARE(box.title, title);
        if (title == "Warning")
            QVERIFY2(box.text.contains(text, Qt::CaseInsensitive), qPrintable(box.text));
        else
            QCOMPARE(box.text, text);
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
        QTRY_COMPARE(catcher.boxes.size(), 1);
        QCOMPARE(server->requests.size(), 2);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QTest::qWait(200);
        QCOMPARE(catcher.boxes.size(), 1);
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
            QTRY_COMPARE(catcher.boxes.size(), answered + 1);
        }
        QCOMPARE(catcher.boxes.at(0).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(0).text, TestTranslator::mark(Current));
        QCOMPARE(catcher.boxes.at(1).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(1).text, NewVersion + "2.0");
        QCOMPARE(catcher.boxes.at(2).title, "[Warning]");
    }

    void serverThatNeverAnswersTimesOut()
    {
        server->stayQuiet();
        UpdateClient client;
        client.setAnswerTimeout(300);
        QSignalSpy done(&client, &UpdateClient::done);
        client.requestVersion();
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(client.errorString(), QString("The server did not answer in time."));
    }

    void aCheckAfterAnAnswerStartsAfresh()
    {
        server->answerWith(HttpTestServer::response(404, "Not Found", ""));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        clickCheck(dialog);
        QTRY_COMPARE(catcher.boxes.size(), 1);
        server->answerWith(Ok("1.0"));
        clickCheck(dialog);
        QTRY_COMPARE(catcher.boxes.size(), 2);
        QCOMPARE(catcher.boxes.last().text, Current);
    }
};

QTEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
