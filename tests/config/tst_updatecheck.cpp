#include "BriskloVersion.h"
#include "config/AppSettings.h"
#include "config/Translations.h"
#include "config/UpdateClient.h"
#include "config/VersionCheck.h"
#include "config/wndAbout.h"
#include "tests/common/BrowserStandIn.h"
#include "tests/common/HttpTestServer.h"
#include "tests/common/MessageBoxCatcher.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestTranslator.h"

#include <QApplication>
#include <QPushButton>
#include <QVersionNumber>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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

// The version after the given one: its last part one higher.
QByteArray Bumped(const QByteArray &version)
{
    QList<int> parts = QVersionNumber::fromString(QLatin1String(version)).segments();
    ++parts.last();
    return QVersionNumber(parts).toString().toLatin1();
}

// Names an HTTP proxy as the system's settings do for this user, while it lives: on Linux the
// environment's http_proxy; on Windows the record Internet Options keep (a header of version 0x46,
// a counter and flags, "use a proxy" being 2, then the server and the bypass list, each after its
// length). Qt reads the record again when the key changes.
class SystemProxy
{
public:
    explicit SystemProxy(const QString &authority)
    {
#ifdef Q_OS_WIN
        const QByteArray server = authority.toLatin1();
        QByteArray record;
        for (const quint32 field : {0x46u, 0u, 2u, quint32(server.size())})
            record.append(reinterpret_cast<const char *>(&field), sizeof field);
        record.append(server);
        record.append(QByteArray(4 * sizeof(quint32), '\0')); // no bypass list, script or more
        QVERIFY(RegCreateKeyExW(HKEY_CURRENT_USER, ConnectionsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                nullptr, &key, nullptr) == ERROR_SUCCESS);
        QVERIFY(RegSetValueExW(key, SettingsValue, 0, REG_BINARY,
                               reinterpret_cast<const BYTE *>(record.constData()),
                               DWORD(record.size())) == ERROR_SUCCESS);
#else
        qputenv("http_proxy", "http://" + authority.toLatin1());
#endif
    }
    ~SystemProxy()
    {
#ifdef Q_OS_WIN
        RegDeleteValueW(key, SettingsValue);
        RegCloseKey(key);
#else
        qunsetenv("http_proxy");
#endif
    }

private:
#ifdef Q_OS_WIN
    static constexpr const wchar_t *ConnectionsKey =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
    static constexpr const wchar_t *SettingsValue = L"DefaultConnectionSettings";
    HKEY key = nullptr;
#endif
};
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
        server->answerWith(Ok(BriskloVersion));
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

    // Behind a company proxy the check goes through the proxy the system names.
    void requestGoesThroughTheSystemProxy()
    {
        server->answerWith(Ok("1.0"));
        AppSettings().setSiteHost("updates.invalid");
        MessageBoxCatcher catcher;
        {
            const SystemProxy proxy(server->authority());
            wndAbout dialog;
            clickCheck(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        }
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
        // The answers name versions around this program's own.
        const QByteArray v = BriskloVersion;
        const QByteArray newer = Bumped(v);
        row("same", v, I, check, Current);
        row("same plus line end", v + "\n", I, check, Current);
        row("white space around", " \t" + v + "\r\n ", I, check, Current);
        row("zeros appended are the same", v + ".0.0", I, check, Current);
        row("leading zeros are the same", "0" + v, I, check, Current);
        row("0 is older", "0", I, check, Current);
        row("next", newer, W, check, NewVersion + newer);
        row("a part appended", v + ".1", W, check, NewVersion + v + ".1");
        row("newer trimmed", newer + "\n", W, check, NewVersion + newer);
        row("NUL cuts before comparing", v + QByteArray(1, 0) + "9", I, check, Current);
        row("NUL cuts the shown text", newer + QByteArray(1, 0) + "junk", W, check,
            NewVersion + newer);
        row("exactly the cap", QByteArray(UpdateClient::MaxAnswerSize - v.size(), ' ') + v, I,
            check, Current);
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

    // Versions are compared as numbers, part by part, missing parts being 0.
    void versionsComparedAsNumbers_data()
    {
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        const auto row = [](const char *name, const char *offered, const char *installed,
                            bool newer) {
            QTest::newRow(name) << QString(offered) << QString(installed) << newer;
        };
        row("1.10 after 1.9", "1.10", "1.9", true);
        row("1.9 before 1.10", "1.9", "1.10", false);
        row("10 after 9.9", "10", "9.9", true);
        row("1 is 1.0.0", "1", "1.0.0", false);
        row("1.0.0.1 after 1", "1.0.0.1", "1", true);
        row("2.01 is 2.1", "2.01", "2.1", false);
    }
    void versionsComparedAsNumbers()
    {
        QFETCH(QString, offered);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(IsNewer(offered, installed), newer);
    }

    // A newer version is offered with a button that opens the home page; OK opens nothing.
    void newVersionOffersTheDownloadPage_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("download") << "Open &Download Page" << QList<QUrl>{QUrl()};
        QTest::newRow("OK") << "OK" << QList<QUrl>();
    }
    void newVersionOffersTheDownloadPage()
    {
        QFETCH(QString, press);
        QFETCH(QList<QUrl>, opened);
        if (!opened.isEmpty())
            opened = {QUrl("http://" + server->authority() + "/brisklo/")};
        server->answerWith(Ok(Bumped(BriskloVersion)));
        BrowserStandIn browser;
        MessageBoxCatcher catcher;
        catcher.press = press;
        wndAbout dialog;
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 1, AnswerWithin);
        QCOMPARE(catcher.boxes.first().buttons.size(), 2);
        QVERIFY(catcher.boxes.first().buttons.contains(press));
        QCOMPARE(browser.opened, opened);

        // The current version offers nothing to download.
        server->answerWith(Ok(BriskloVersion));
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 2, AnswerWithin);
        QCOMPARE(catcher.boxes.last().buttons.size(), 1);
    }

    // Every answer in the user's language, the new version's among them.
    void answersInTheUsersLanguage()
    {
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        MessageBoxCatcher catcher;
        wndAbout dialog;
        const QByteArray responses[] = {Ok(BriskloVersion), Ok(Bumped(BriskloVersion)), Ok("junk")};
        for (qsizetype answered = 0; answered < 3; ++answered) {
            server->answerWith(responses[answered]);
            clickCheck(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), answered + 1, AnswerWithin);
        }
        QCOMPARE(catcher.boxes.at(0).title, "Suche nach neuer Version");
        QCOMPARE(catcher.boxes.at(0).text, "Die installierte Version ist die neueste");
        QCOMPARE(catcher.boxes.at(1).title, "Suche nach neuer Version");
        QCOMPARE(catcher.boxes.at(1).text,
                 "Eine neue Version steht zum Herunterladen bereit: Brisklo v" +
                     Bumped(BriskloVersion));
        QCOMPARE(catcher.boxes.at(2).title, "Warnung");
        QCOMPARE(catcher.boxes.at(2).text, "Die Antwort des Servers wurde nicht verstanden.");
    }

    void titlesAndCurrentTextUseTheOwnersTranslation()
    {
        const TestTranslator translator("wndAbout", TestTranslator::mark);
        MessageBoxCatcher catcher;
        wndAbout dialog;
        const QByteArray responses[] = {Ok(BriskloVersion), Ok(Bumped(BriskloVersion)),
                                        HttpTestServer::response(404, "Not Found", "")};
        for (qsizetype answered = 0; answered < 3; ++answered) {
            server->answerWith(responses[answered]);
            clickCheck(dialog);
            QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), answered + 1, AnswerWithin);
        }
        QCOMPARE(catcher.boxes.at(0).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(0).text, TestTranslator::mark(Current));
        QCOMPARE(catcher.boxes.at(1).title, "[New Version Check]");
        QCOMPARE(catcher.boxes.at(1).text,
                 TestTranslator::mark(NewVersion + Bumped(BriskloVersion)));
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
        server->answerWith(Ok(BriskloVersion));
        clickCheck(dialog);
        QTRY_COMPARE_WITH_TIMEOUT(catcher.boxes.size(), 2, AnswerWithin);
        QCOMPARE(catcher.boxes.last().text, Current);
    }
};

QTEST_MAIN(tst_UpdateCheck)
#include "tst_updatecheck.moc"
