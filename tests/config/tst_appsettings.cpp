/*
 * Checks what reading and writing the cleanup rules and option defaults does to the settings
 * store: a fresh store, a list saved over another, a missing file and damaged content. The
 * settings are cleared before each test. Tests write through an AppSettings object and read back
 * with ReadCleanupRules, which opens the store by itself, so what is compared has been through the
 * store. The tests that plant or delete the raw file skip on Windows.
 */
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
        // The defaults are spelled out here, while the other tests call DefaultCleanupRules, so a
        // changed default list fails in this place.
        QCOMPARE(ReadCleanupRules(), QStringList({".Spotlight-V100", ".Trashes", ".fseventsd",
                                                  "._*", "thumbs.db", ".ds_store"}));
        // A second object looks after all the reads above, so a getter that saved its default on
        // first use would be caught.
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
            // The blank and the repeated rule must come back as they are: writing neither trims
            // nor drops duplicates.
            WriteCleanupRules(settings, {"x", "  ", "x"});
        }
        QCOMPARE(ReadCleanupRules(), QStringList({"x", "  ", "x"}));
        AppSettings settings;
        // Three rules and the size make 4 keys; entries left over from the six-rule list would
        // make 7.
        settings.beginGroup("rules");
        // None of the longer list's rules is left in the file.
        QCOMPARE(settings.allKeys().size(), 4);
        QCOMPARE(settings.value("size").toInt(), 3);
    }

    // A damaged count must not make every start allocate or loop without end.
    void hugeStoredCountReadsTheEntriesThatAreThere()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "b"});
            // Only the count is replaced, by the largest 32-bit int. Entries 1 and 2 stay, so
            // reading has to end at the first entry that is missing.
            settings.setValue("rules/size", 2147483647);
        }
        QCOMPARE(ReadCleanupRules(), QStringList({"a", "b"}));
    }

    // Stored rules that cannot be read read as the defaults, as the program has always done,
    // and the reader learns why; only a missing file is no problem.
    void unreadableStoreReadsDefaultsAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: a folder in the file's place
        QTest::addColumn<QString>("why");
        QByteArray randomBytes(4096, '\0');
        // A fixed seed gives the same bytes on every run; 1024 values of 4 bytes fill the 4096
        // exactly.
        QRandomGenerator(16).fillRange(reinterpret_cast<quint32 *>(randomBytes.data()), 1024);
        QTest::newRow("folder") << QByteArray() << "it is a folder";
        QTest::newRow("random bytes") << randomBytes << "the file is damaged";
        QTest::newRow("cut off mid-line")
            << QByteArray("[rules]\n1\\rule=.DS_Store\n2\\rule=._") << "the file is damaged";
        // The last line is whole here, so only the missing size shows the cut, and the reason
        // differs from the row above.
        QTest::newRow("cut off before the size")
            << QByteArray("[rules]\n1\\rule=.DS_Store\n2\\rule=._x\n")
            << "the rule list is cut off";
        QTest::newRow("negative count")
            << QByteArray("[rules]\n1\\rule=.DS_Store\nsize=-1\n") << "the file is damaged";
        QTest::newRow("negative count alone")
            << QByteArray("[rules]\nsize=-1\n") << "the file is damaged";
        QTest::newRow("count that is no number")
            << QByteArray("[rules]\n1\\rule=.DS_Store\nsize=one\n") << "the file is damaged";
        QTest::newRow("sound") << QByteArray("[rules]\n1\\rule=.DS_Store\nsize=1\n") << QString();
    }

    void unreadableStoreReadsDefaultsAndSaysWhy()
    {
        if (QSysInfo::productType() == QLatin1String("windows"))
            QSKIP("on Windows the store is the registry, not a file");
        QFETCH(QByteArray, content);
        QFETCH(QString, why);
        const QString file = AppSettings().fileName();
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile::remove(file);
        if (content.isNull()) {
            QVERIFY(QDir().mkdir(file));
        } else {
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::WriteOnly));
            stored.write(content);
        }
        // A sound read must overwrite this text with an empty one, not merely leave the string
        // alone.
        QString problem = QStringLiteral("not set");
        const QStringList rules = ReadCleanupRules(&problem);
        if (why.isEmpty()) {
            QCOMPARE(problem, QString());
            QCOMPARE(rules, QStringList({".DS_Store"}));
        } else {
            QCOMPARE(problem, why);
            QCOMPARE(rules, DefaultCleanupRules());
        }
        // The folder row needs this call and the file rows the next one, so that the following row
        // finds the place free.
        QDir(file).removeRecursively();
        QFile::remove(file);
    }

    void missingStoreIsNoProblem()
    {
        if (QSysInfo::productType() == QLatin1String("windows"))
            QSKIP("on Windows the store is the registry, not a file");
        QFile::remove(AppSettings().fileName());
        QString problem = QStringLiteral("not set");
        QCOMPARE(ReadCleanupRules(&problem), DefaultCleanupRules());
        QCOMPARE(problem, QString());
    }

    void emptyListStoresSizeZeroAndReadsDefaults()
    {
        {
            AppSettings settings;
            WriteCleanupRules(settings, {"a", "b"});
        }
        {
            AppSettings settings;
            WriteCleanupRules(settings, {});
        }
        AppSettings settings;
        settings.beginGroup("rules");
        // Saving an empty list removes the old entries and keeps a size of 0, which reads like a
        // store without rules.
        QCOMPARE(settings.allKeys(), QStringList({"size"}));
        QCOMPARE(settings.value("size").toInt(), 0);
        QCOMPARE(ReadCleanupRules(), DefaultCleanupRules());
    }
};

QTEST_GUILESS_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
