/*
 * Checks the addresses of the version file, the help page, the home page and the feedback page,
 * which are built from the site host in the settings. One helper asks the functions under test,
 * the other spells out the expected strings, and a test compares the two lists whole. The settings
 * are cleared before every test and data row, so a host set by one does not reach the next.
 */
#include "config/AppSettings.h"
#include "config/WebAddresses.h"
#include "tests/common/TestEnvironment.h"
#include "tests/common/TestTranslator.h"

#include <QtTest>

namespace {
// The order must match AddressesOn(), as the lists are compared position by position.
QStringList AllAddresses()
{
    return {VersionFileUrl().toString(), HelpPageUrl("wndBrisklo").toString(),
            HomePageUrl("wndAbout").toString(), FeedbackPageUrl("wndAbout").toString()};
}

QStringList AddressesOn(const QString &authority)
{
    const QString site = "http://" + authority;
    return {site + "/brisklo/ver.ver", site + "/brisklo/help.php", site + "/brisklo/",
            site + "/feedback.php"};
}
} // namespace

class tst_WebAddresses : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { env->clearSettings(); }

    void defaultSiteWithoutSetting()
    {
        QCOMPARE(AllAddresses(), AddressesOn("www.tarnwick.com"));
        // Asking for the addresses must not write the default host into the settings.
        QVERIFY(AppSettings().allKeys().isEmpty());
    }

    void changingTheHostMovesAllFour()
    {
        AppSettings().setSiteHost("127.0.0.1:8080");
        QCOMPARE(AllAddresses(), AddressesOn("127.0.0.1:8080"));
        // A second host without clearing the first shows that the addresses follow the setting at
        // each call.
        AppSettings().setSiteHost("mirror.example.org");
        QCOMPARE(AllAddresses(), AddressesOn("mirror.example.org"));
    }

    void unusableHostFallsBackToDefault_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("empty") << "";
        QTest::newRow("path") << "evil.example/steal?x=";
        QTest::newRow("user info") << "user:pw@evil.example";
        QTest::newRow("port not a number") << "evil.example:http";
        QTest::newRow("blank inside") << "evil example";
    }
    void unusableHostFallsBackToDefault()
    {
        QFETCH(QString, host);
        AppSettings().setSiteHost(host);
        QCOMPARE(AllAddresses(), AddressesOn("www.tarnwick.com"));
    }

    void pagesPassThroughTheOpenersTranslation()
    {
        QUrl home, help, versionFile;
        QByteArrayList contexts;
        {
            // The translator serves only the context wndAbout, so the home page moves to the .de
            // host while the help page, asked for in wndBrisklo, keeps .com.
            TestTranslator translator("wndAbout", [](const QString &text) {
                return QString(text).replace("www.tarnwick.com", "www.tarnwick.de");
            });
            home = HomePageUrl("wndAbout");
            help = HelpPageUrl("wndBrisklo");
            versionFile = VersionFileUrl();
            contexts = translator.contextsAsked;
        }

        QCOMPARE(home, QUrl("http://www.tarnwick.de/brisklo/"));
        QCOMPARE(help, QUrl("http://www.tarnwick.com/brisklo/help.php"));
        QCOMPARE(versionFile, QUrl("http://www.tarnwick.com/brisklo/ver.ver"));
        // Three calls but two contexts: the version file's address is never offered for
        // translation.
        QCOMPARE(contexts, QByteArrayList({"wndAbout", "wndBrisklo"}));
    }
};

QTEST_GUILESS_MAIN(tst_WebAddresses)
#include "tst_webaddresses.moc"
