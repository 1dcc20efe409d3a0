#include "config/AppSettings.h"
#include "config/WebAddresses.h"
#include "tests/common/TestEnvironment.h"

#include <QTranslator>
#include <QtTest>

namespace {
// Moves the pages opened by wndAbout to another host and records every context asked for.
class RecordingTranslator : public QTranslator
{
public:
    mutable QByteArrayList contexts;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        contexts.append(context);
        if (qstrcmp(context, "wndAbout") != 0)
            return {};
        return QString::fromUtf8(sourceText).replace("www.tarnwick.com", "www.tarnwick.de");
    }
    bool isEmpty() const override { return false; }
};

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
        QVERIFY(AppSettings().allKeys().isEmpty());
    }

    void changingTheHostMovesAllFour()
    {
        AppSettings().setSiteHost("127.0.0.1:8080");
        QCOMPARE(AllAddresses(), AddressesOn("127.0.0.1:8080"));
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
        RecordingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        const QUrl home = HomePageUrl("wndAbout");
        const QUrl help = HelpPageUrl("wndBrisklo");
        const QUrl versionFile = VersionFileUrl();
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(home, QUrl("http://www.tarnwick.de/brisklo/"));
        QCOMPARE(help, QUrl("http://www.tarnwick.com/brisklo/help.php"));
        QCOMPARE(versionFile, QUrl("http://www.tarnwick.com/brisklo/ver.ver"));
        QCOMPARE(translator.contexts, QByteArrayList({"wndAbout", "wndBrisklo"}));
    }
};

QTEST_GUILESS_MAIN(tst_WebAddresses)
#include "tst_webaddresses.moc"
