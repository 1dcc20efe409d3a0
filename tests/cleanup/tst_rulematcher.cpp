#include "cleanup/engine/RuleMatcher.h"
#include "config/CleanupRules.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// What the rule means by definition: the wildcard's regular expression, whole name, any case.
bool referenceMatches(const QString &rule, const QString &name)
{
    if (rule.isEmpty())
        return false;
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(rule),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.isValid() && expression.match(name).hasMatch();
}

QString randomText(QRandomGenerator &random, const QString &alphabet, int maxLength)
{
    QString text;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}

} // namespace

class tst_RuleMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matchesLikeTheWildcardRule_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matched");

        QTest::newRow("case ignored") << ".ds_store"
                                      << ".DS_STORE" << true;
        QTest::newRow("whole name only") << ".ds_store"
                                         << "my.ds_store" << false;
        QTest::newRow("no suffix") << "thumbs.db"
                                   << "thumbs.db.old" << false;
        QTest::newRow("upper-case rule") << "THUMBS.DB"
                                         << "thumbs.db" << true;
        QTest::newRow("prefix") << "._*"
                                << "._photo.jpg" << true;
        QTest::newRow("prefix alone") << "._*"
                                      << "._" << true;
        QTest::newRow("prefix elsewhere") << "._*"
                                          << "x._y" << false;
        QTest::newRow("star alone") << "*"
                                    << "anything" << true;
        QTest::newRow("stars in order") << "a*b*c"
                                        << "aXXbYc" << true;
        QTest::newRow("stars out of order") << "a*b*c"
                                            << "aXcYb" << false;
        QTest::newRow("star needs its tail") << "*.txt"
                                             << "notes.TXT" << true;
        QTest::newRow("star backtracks") << "*ab*ab"
                                         << "xabyabab" << true;
        QTest::newRow("question one") << "a?c"
                                      << "abc" << true;
        QTest::newRow("question not none") << "a?c"
                                           << "ac" << false;
        QTest::newRow("set") << "[abc]x"
                             << "Bx" << true;
        QTest::newRow("set miss") << "[abc]x"
                                  << "dx" << false;
        QTest::newRow("range any case") << "[a-c]"
                                        << "B" << true;
        QTest::newRow("negated by !") << "[!a]x"
                                      << "Ax" << false;
        QTest::newRow("negated by ! hit") << "[!a]x"
                                          << "bx" << true;
        QTest::newRow("negated by ^") << "[^a]x"
                                      << "bx" << true;
        QTest::newRow("bracket first in set") << "[]a]"
                                              << "]" << true;
        QTest::newRow("backslash literal") << "a\\b"
                                           << "a\\b" << true;
        QTest::newRow("backslash escapes nothing") << "a\\*"
                                                   << "a\\xyz" << true;
        QTest::newRow("dot literal") << "a.b"
                                     << "axb" << false;
        QTest::newRow("regex signs literal") << "a+(b)|{c}$^"
                                             << "A+(B)|{C}$^" << true;
        QTest::newRow("empty rule") << ""
                                    << "a" << false;
        QTest::newRow("unterminated set") << "[ab"
                                          << "[ab" << false;
        QTest::newRow("lone bracket") << "["
                                      << "[" << false;
        QTest::newRow("reversed range") << "[z-a]"
                                        << "m" << false;
        QTest::newRow("unicode case")
            << QString::fromUtf8("été*") << QString::fromUtf8("ÉTÉ.jpg") << true;
        QTest::newRow("question takes one character")
            << "?.txt" << QString::fromUtf8("é.txt") << true;
    }

    void matchesLikeTheWildcardRule()
    {
        QFETCH(QString, rule);
        QFETCH(QString, name);
        QFETCH(bool, matched);
        const RuleMatcher matcher({rule});
        const QByteArray bytes = name.toUtf8();
        QCOMPARE(matcher.matches(bytes.constData(), std::size_t(bytes.size())), matched);
        QCOMPARE(matcher.matches(name), matched);
        QCOMPARE(referenceMatches(rule, name), matched);
    }

    void anyRuleOfTheListMatches()
    {
        const RuleMatcher matcher({"thumbs.db", "", "._*", "[x"});
        QVERIFY(matcher.matches(QStringLiteral("Thumbs.db")));
        QVERIFY(matcher.matches(QStringLiteral("._a")));
        QVERIFY(!matcher.matches(QStringLiteral("a")));
        QVERIFY(!RuleMatcher(QStringList()).matches(QStringLiteral("a")));
    }

    // A byte that is not part of valid UTF-8 is a character of its own, in a rule and in a name:
    // equal only to the same byte, never to U+FFFD or to another byte.
    void bytesThatAreNotTextMatchOnlyThemselves_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("matched");
        QTest::newRow("same byte") << QByteArray("caf\xe9") << QByteArray("caf\xe9") << true;
        QTest::newRow("letters in any case")
            << QByteArray("caf\xe9") << QByteArray("CAF\xe9") << true;
        QTest::newRow("another byte") << QByteArray("caf\xe9") << QByteArray("caf\xff") << false;
        QTest::newRow("replacement character")
            << QByteArray("caf\xe9") << QByteArray("caf\xef\xbf\xbd") << false;
        QTest::newRow("the text it looks like")
            << QByteArray("caf\xe9") << QByteArray("caf\xc3\xa9") << false;
        QTest::newRow("replacement character in the rule")
            << QByteArray("caf\xef\xbf\xbd") << QByteArray("caf\xe9") << false;
        QTest::newRow("overlong form is no letter")
            << QByteArray("\xc1\x81") << QByteArray("a") << false;
        QTest::newRow("overlong form is itself")
            << QByteArray("\xc1\x81") << QByteArray("\xc1\x81") << true;
        QTest::newRow("question takes one byte")
            << QByteArray("?.ds_store") << QByteArray("\xff.ds_store") << true;
        QTest::newRow("star takes bytes")
            << QByteArray("*store") << QByteArray("\xfe\xff.ds_store") << true;
        QTest::newRow("star before a byte")
            << QByteArray("*\xe9") << QByteArray("x\xe9y\xe9") << true;
        QTest::newRow("negated set takes a byte")
            << QByteArray("[!a]x") << QByteArray("\xe9x") << true;
        QTest::newRow("set holds text only")
            << QByteArray("[a-z]x") << QByteArray("\xe9x") << false;
        QTest::newRow("text rule, byte in name")
            << QByteArray("\xc3\xa9*") << QByteArray("\xe9x") << false;
    }

    void bytesThatAreNotTextMatchOnlyThemselves()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QByteArray, name);
        QFETCH(bool, matched);
        QCOMPARE(RuleMatcher::problemWith(rule), QString());
        const RuleMatcher matcher = RuleMatcher::fromBytes({rule});
        QCOMPARE(matcher.matches(name.constData(), std::size_t(name.size())), matched);
    }

    void ruleProblemsGivenAsBytes_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("problem");
        QTest::newRow("byte in a set")
            << QByteArray("[a\xe9]") << "a byte that is not text may not stand inside brackets";
        QTest::newRow("empty") << QByteArray() << "an empty rule matches no name";
        QTest::newRow("slash") << QByteArray("\xe9/x")
                               << "a name never holds \"/\"; rules match names only";
        QTest::newRow("open set") << QByteArray("\xe9[") << "not a valid pattern";
    }

    void ruleProblemsGivenAsBytes()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, problem);
        QCOMPARE(RuleMatcher::problemWith(rule), problem);
        const RuleMatcher matcher = RuleMatcher::fromBytes({rule});
        const QByteArray name = "a\xe9";
        QVERIFY(!matcher.matches(name.constData(), std::size_t(name.size())));
    }

    void matchesEveryName_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("everyName");
        QTest::newRow("star") << "*" << true;
        QTest::newRow("stars") << "**" << true;
        QTest::newRow("one or more") << "?*" << true;
        QTest::newRow("around") << "*?*" << true;
        QTest::newRow("two or more") << "??*" << false;
        QTest::newRow("one") << "?" << false;
        QTest::newRow("prefix") << "._*" << false;
        QTest::newRow("empty") << "" << false;
    }

    void matchesEveryName()
    {
        QFETCH(QString, rule);
        QFETCH(bool, everyName);
        QCOMPARE(CleanupRules::matchesEveryName(rule), everyName);
    }

    // Random rules and names from an alphabet rich in the characters that give trouble:
    // set brackets, negation, ranges, backslashes, letters whose case differs, and letters
    // outside ASCII whose case folds into it (the Kelvin sign folds to k).
    void agreesWithTheReferenceOnRandomRulesAndNames()
    {
        QRandomGenerator random(20261215);
        const QString ruleAlphabet = QString::fromUtf8("aAkK.-_*?*[]!^\\zé\u212A");
        // A name never holds the system's separator, which on Windows is the backslash.
        const QString nameAlphabet =
            QString::fromUtf8("aAkK.-_[]!^\\zéÉ\u212A").remove(QDir::separator());
        const QString asciiNameAlphabet =
            QStringLiteral("aAkK.-_[]!^\\z`").remove(QDir::separator());
        int mismatches = 0;
        for (int round = 0; round < 4000; ++round) {
            const QString rule = randomText(random, ruleAlphabet, 7);
            const RuleMatcher matcher({rule});
            for (int i = 0; i < 12; ++i) {
                const QString name =
                    randomText(random, i % 2 ? nameAlphabet : asciiNameAlphabet, 8);
                if (name.isEmpty())
                    continue;
                const QByteArray bytes = name.toUtf8();
                const bool expected = referenceMatches(rule, name);
                if (matcher.matches(bytes.constData(), std::size_t(bytes.size())) != expected ||
                    matcher.matches(name) != expected) {
                    if (++mismatches <= 10)
                        qWarning() << "rule" << rule << "name" << name << "expected" << expected;
                }
            }
        }
        QCOMPARE(mismatches, 0);
    }

    // Names drawn to hit the rules (prefixes, suffixes and sets of the defaults and more).
    void agreesWithTheReferenceOnNamesNearTheRules()
    {
        const QStringList rules = {".Spotlight-V100", ".Trashes",  ".fseventsd", "._*",
                                   "thumbs.db",       ".ds_store", "*.t[a-m]p",  "[!.]*~",
                                   "a*b?c*d"};
        const RuleMatcher matcher(rules);
        QRandomGenerator random(7);
        const QStringList pieces = {".",   "_", "._", "DS_", "store", "thumbs", ".db",
                                    "tmp", "~", "a",  "B",   "c",     "d",      "TAP"};
        for (int i = 0; i < 20000; ++i) {
            QString name;
            const int count = 1 + random.bounded(4);
            for (int p = 0; p < count; ++p)
                name += pieces.at(random.bounded(pieces.size()));
            bool expected = false;
            for (const QString &rule : rules)
                expected = expected || referenceMatches(rule, name);
            const QByteArray bytes = name.toUtf8();
            QVERIFY2(matcher.matches(bytes.constData(), std::size_t(bytes.size())) == expected,
                     qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_RuleMatcher)
#include "tst_rulematcher.moc"
