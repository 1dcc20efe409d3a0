#include "cleanup/RuleMatcher.h"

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

    void nameThatIsNotUtf8MatchesByItsDecodedForm()
    {
        const QByteArray name("\xff.ds_store");
        QVERIFY(RuleMatcher({"?.ds_store"}).matches(name.constData(), std::size_t(name.size())));
        QVERIFY(RuleMatcher({"*store"}).matches(name.constData(), std::size_t(name.size())));
        QVERIFY(!RuleMatcher({".ds_store"}).matches(name.constData(), std::size_t(name.size())));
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
