#include "config/AppSettings.h"
#include "tests/common/TestEnvironment.h"

#include <QtTest>

class tst_AppSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase() { env = std::make_unique<TestEnvironment>(); }
    void init() { env->clearSettings(); }

    void freshStoreReadsDefaultsAndWritesNothing()
    {
        AppSettings settings;
        QVERIFY(settings.firstRun());
        QVERIFY(settings.runHidden());
        QVERIFY(settings.autoCleanup());
        QVERIFY(settings.silentAutoCleanup());
        QCOMPARE(settings.lastCleanupFolder(), QString());
        QCOMPARE(ReadCleanupRules(), QStringList({".Spotlight-V100", ".Trashes", ".fseventsd",
                                                  "._*", "thumbs.db", ".ds_store"}));
        QVERIFY(AppSettings().allKeys().isEmpty());
    }

    void shorterListOverLongerReadsExactly()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "b", "c", "d", "e", "f"});
        }
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"x", "  ", "x"});
        }
        QCOMPARE(ReadCleanupRules(), QStringList({"x", "  ", "x"}));
        AppSettings settings;
        QCOMPARE(settings.value("rules/size").toInt(), 3);
        // Entries past the new size stay in the store but are never read.
        QCOMPARE(settings.value("rules/6/rule").toString(), QString("f"));
    }

    // A damaged count must not make every start allocate or loop without end.
    void hugeStoredCountReadsTheEntriesThatAreThere()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "b"});
            settings.setValue("rules/size", 2147483647);
        }
        QCOMPARE(ReadCleanupRules(), QStringList({"a", "b"}));
    }

    void emptyListStoresSizeZeroAndReadsDefaults()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {});
        }
        QCOMPARE(AppSettings().value("rules/size").toInt(), 0);
        QVERIFY(AppSettings().contains("rules/size"));
        QCOMPARE(ReadCleanupRules(), DefaultCleanupRules());
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
