/*
 * Puts the rule matcher through tables of chosen rules and names, then through random ones, and
 * holds its verdicts against a second matcher, RuleReference. Rules enter as text or as raw bytes,
 * since a rule or a name may hold bytes that are not valid UTF-8. The tables fix what a rule
 * means, why a rule is unusable and which rules take in every name. The random tests only ask that
 * the two matchers agree, so they rely on the tables to show that the shared answer is right. The
 * tests share no state, and fixed seeds make each run draw the same data.
 */
#include "cleanup/engine/RuleMatcher.h"
#include "config/CleanupRules.h"
#include "tests/common/RuleReference.h"

#include <QDir>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Up to maxLength pieces of the alphabet, each a character or a byte that is not text.
QByteArray randomBytes(QRandomGenerator &random, const QByteArrayList &alphabet, int maxLength)
{
    // The length is counted in pieces, not bytes: eight pieces of three bytes each give 24 bytes.
    // It can be zero, so a caller that needs a name has to skip empty results.
    QByteArray bytes;
    // bounded() stays below its argument, so the + 1 is what lets maxLength itself be drawn.
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        bytes += alphabet.at(random.bounded(alphabet.size()));
    return bytes;
}

// Hands over pointer and length with no detour through QString, which would turn a stray byte such
// as \xe9 into U+FFFD and so hide the very differences the byte tests look for.
bool matchesBytes(const RuleMatcher &matcher, const QByteArray &name)
{
    return matcher.matches(name.constData(), std::size_t(name.size()));
}

} // namespace

// Qt Test pairs each function with the one of the same name ending in _data and runs it once per
// row. Column names and types there must agree with the QFETCH lines here, or the fetch fails at
// run time.
class tst_RuleMatcher : public QObject
{
    Q_OBJECT

private slots:
    void matchesAsTheRuleSays_data()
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
        QTest::newRow("suffix") << "*.TMP"
                                << "notes.tmp" << true;
        QTest::newRow("suffix elsewhere") << "*.tmp"
                                          << "notes.tmp.txt" << false;
        QTest::newRow("star alone") << "*"
                                    << "anything" << true;
        QTest::newRow("stars in order") << "a*b*c"
                                        << "aXXbYc" << true;
        // The only c comes before the b, so once a and b have found their places nothing is left
        // for the c.
        QTest::newRow("stars out of order") << "a*b*c"
                                            << "aXcYb" << false;
        QTest::newRow("star needs its tail") << "*.txt"
                                             << "notes.TXT" << true;
        // The second star has to give up its first find: the name is x, ab, y, ab, ab, and taking
        // the middle ab for the last piece would leave two characters over. The star must take
        // "yab" for the rule to reach the end.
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
        // The range runs from U+005A to U+0061 and holds Z, so z matches with case ignored.
        // Folding the two ends to lower case first would make it z-a, a reversed range, and the
        // rule would become unusable.
        QTest::newRow("range across the cases") << "[Z-a]"
                                                << "z" << true;
        // Case is ignored before the negation applies: A counts as the excluded a, so the set
        // refuses it.
        QTest::newRow("negated by !") << "[!a]x"
                                      << "Ax" << false;
        QTest::newRow("negated by ! hit") << "[!a]x"
                                          << "bx" << true;
        QTest::newRow("negated by ^") << "[^a]x"
                                      << "bx" << true;
        QTest::newRow("negated by ^ miss") << "[^a]x"
                                           << "Ax" << false;
        // A closing bracket right after the opening one is a member, and the next one closes the
        // set. This set therefore holds ] and a. The same holds after ! and ^ in the rows below.
        QTest::newRow("bracket first in set") << "[]a]"
                                              << "]" << true;
        QTest::newRow("bracket first after !") << "[!]]x"
                                               << "]x" << false;
        QTest::newRow("bracket first after ^") << "[^]]x"
                                               << "]x" << false;
        QTest::newRow("bracket first after ^ hit") << "[^]]x"
                                                   << "ax" << true;
        QTest::newRow("open bracket in set") << "[[]*"
                                             << "[x" << true;
        QTest::newRow("open bracket among members") << "[a[]"
                                                    << "[" << true;
        // Read as the set "[[:alpha:]" with the members [ : a l p h, followed by a literal ]. The
        // rule needs exactly two characters, which is why ":]" matches and the single "b" of the
        // next row does not.
        QTest::newRow("colons are members") << "[[:alpha:]]"
                                            << ":]" << true;
        QTest::newRow("colons name no class") << "[[:alpha:]]"
                                              << "b" << false;
        QTest::newRow("caret alone in set") << "[a^]"
                                            << "^" << true;
        QTest::newRow("dash first") << "[-a]"
                                    << "-" << true;
        QTest::newRow("dash last") << "[a-]"
                                   << "-" << true;
        // After the range a-c is complete, the next dash cannot start another range from c. The
        // set holds a, b, c, the dash and e, so "-" matches here and "d" fails in the next row.
        QTest::newRow("dash after a range") << "[a-c-e]"
                                            << "-" << true;
        QTest::newRow("no range after a range") << "[a-c-e]"
                                                << "d" << false;
        // The leading bracket is a member and also the start of a range: U+005D to U+0061, which
        // takes in the underscore at U+005F.
        QTest::newRow("range from the bracket") << "[]-a]"
                                                << "_" << true;
        QTest::newRow("set excluding the slash") << "[!/]*"
                                                 << "anything" << true;
        QTest::newRow("slash beside a member") << "[/a]"
                                               << "A" << true;
        QTest::newRow("backslash literal") << "a\\b"
                                           << "a\\b" << true;
        // The rule is a, a backslash and a star once C++ has read the literal. The star keeps its
        // meaning after the backslash and takes "xyz".
        QTest::newRow("backslash escapes nothing") << "a\\*"
                                                   << "a\\xyz" << true;
        // The backslash is a plain member, so the first ] closes the set and the second is a
        // literal. The rule takes a backslash followed by ].
        QTest::newRow("backslash in set") << "[\\]]"
                                          << "\\]" << true;
        QTest::newRow("dot literal") << "a.b"
                                     << "axb" << false;
        QTest::newRow("regex signs literal") << "a+(b)|{c}$^"
                                             << "A+(B)|{C}$^" << true;
        QTest::newRow("empty rule") << ""
                                    << "a" << false;
        // A rule with an open set is not read as literal text: it fails even on a name spelled
        // exactly like it.
        QTest::newRow("unterminated set") << "[ab"
                                          << "[ab" << false;
        QTest::newRow("lone bracket") << "["
                                      << "[" << false;
        // The ] counts as the first member, so nothing closes the set and the rule is unusable, as
        // with "[^]*" below.
        QTest::newRow("empty set") << "[]"
                                   << "]" << false;
        QTest::newRow("negated set left open") << "[^]*"
                                               << "x" << false;
        QTest::newRow("reversed range") << "[z-a]"
                                        << "m" << false;
        QTest::newRow("unicode case")
            << QString::fromUtf8("été*") << QString::fromUtf8("ÉTÉ.jpg") << true;
        // The é is two bytes in UTF-8 but one character, and ? counts characters.
        QTest::newRow("question takes one character")
            << "?.txt" << QString::fromUtf8("é.txt") << true;
        // U+212A folds to k though it takes three bytes to k's one, so rule and name can match
        // with different byte lengths. The long s, U+017F, does the same with s in the next row.
        QTest::newRow("kelvin sign is a k")
            << "desk.ini" << QString::fromUtf8("DES\u212A.ini") << true;
        QTest::newRow("long s is an s")
            << ".ds_store" << QString::fromUtf8(".d\u017F_store") << true;
        QTest::newRow("kelvin sign in a range") << "[j-l]" << QString::fromUtf8("\u212A") << true;
        QTest::newRow("kelvin sign as a member") << QString::fromUtf8("[\u212A]") << "k" << true;
        QTest::newRow("long s as a member") << QString::fromUtf8("[\u017F]") << "S" << true;
        // The name has 255 characters: a bracket, 200 a's, a c and 53 a's. The bracket set takes
        // the first, six a's and their stars cover the run up to the c, and the last star takes
        // the rest.
        QTest::newRow("sets past a long name")
            << "[[]*a*a*a*a*a*a*c*"
            << "[" + QString(200, u'a') + "c" + QString(53, u'a') << true;
        // There is no b to find, so a matcher that tried every way to place the eight a's among
        // 20,000 characters would not finish in any useful time. This row keeps the cost of
        // failing bounded.
        QTest::newRow("stars past a long name")
            << "*a*a*a*a*a*a*a*a*b" << QString(20000, u'a') << false;
    }

    void matchesAsTheRuleSays()
    {
        QFETCH(QString, rule);
        QFETCH(QString, name);
        QFETCH(bool, matched);
        // QSKIP leaves this row only; the other rows still run on Windows.
        if (QDir::separator() == u'\\' && rule.contains(u'\\'))
            QSKIP("On Windows a name never holds a backslash");
        const RuleMatcher matcher({rule});
        // The same name goes in as UTF-8 bytes and then as text, because the two overloads of
        // matches() must give one verdict.
        QCOMPARE(matchesBytes(matcher, name.toUtf8()), matched);
        QCOMPARE(matcher.matches(name), matched);
        // The reference recurses once per character: on short names only, as Windows' stack of
        // a megabyte holds no 20,000 frames.
        if (name.size() <= 1000)
            QCOMPARE(RuleReference::matches(rule.toUtf8(), name.toUtf8()), matched);
    }

    void anyRuleOfTheListMatches()
    {
        // The empty rule and "[x" can match nothing, and they must not disturb their neighbours:
        // "abc" is found by the last rule, past both of them. "a" fits none of the six, and an
        // empty list matches no name.
        const RuleMatcher matcher({"thumbs.db", "", "._*", "[x", "*.tmp", "a?c"});
        QVERIFY(matcher.matches(QStringLiteral("Thumbs.db")));
        QVERIFY(matcher.matches(QStringLiteral("._a")));
        QVERIFY(matcher.matches(QStringLiteral("x.TMP")));
        QVERIFY(matcher.matches(QStringLiteral("abc")));
        QVERIFY(!matcher.matches(QStringLiteral("a")));
        QVERIFY(!RuleMatcher(QStringList()).matches(QStringLiteral("a")));
    }

    // A byte that is not part of valid UTF-8 is a character of its own, in a rule and in a name:
    // equal only to the same byte, never to U+FFFD or to another byte.
    void bytesThatAreNotTextMatchOnlyThemselves_data()
    {
        // Rules and names are byte arrays here because a QString could not carry these bytes
        // unchanged.
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("matched");
        QTest::newRow("same byte") << QByteArray("caf\xe9") << QByteArray("caf\xe9") << true;
        QTest::newRow("letters in any case")
            << QByteArray("caf\xe9") << QByteArray("CAF\xe9") << true;
        QTest::newRow("another byte") << QByteArray("caf\xe9") << QByteArray("caf\xff") << false;
        // \xef\xbf\xbd is U+FFFD in UTF-8, the character a decoder puts in place of \xe9.
        // Comparing decoded text would wrongly make the two equal, and the row with the roles
        // swapped guards the other direction.
        QTest::newRow("replacement character")
            << QByteArray("caf\xe9") << QByteArray("caf\xef\xbf\xbd") << false;
        // \xe9 is é in Latin-1 and \xc3\xa9 is é in UTF-8. No such guess at another encoding may
        // join them.
        QTest::newRow("the text it looks like")
            << QByteArray("caf\xe9") << QByteArray("caf\xc3\xa9") << false;
        QTest::newRow("replacement character in the rule")
            << QByteArray("caf\xef\xbf\xbd") << QByteArray("caf\xe9") << false;
        // Decoded loosely, \xc1\x81 would give 0x41, the letter A, and match a with case ignored.
        // Valid UTF-8 forbids the longer form, so both bytes stand for themselves alone.
        QTest::newRow("overlong form is no letter")
            << QByteArray("\xc1\x81") << QByteArray("a") << false;
        QTest::newRow("overlong form is itself")
            << QByteArray("\xc1\x81") << QByteArray("\xc1\x81") << true;
        // The name is one whole character, U+2113, whose first two bytes are the rule's two stray
        // ones. A plain comparison of leading bytes would call this a match.
        QTest::newRow("byte that begins a character")
            << QByteArray("\xe2\x84*") << QByteArray("\xe2\x84\x93") << false;
        QTest::newRow("byte ending a suffix") << QByteArray("*\xe2") << QByteArray("x\xe2") << true;
        QTest::newRow("question takes one byte")
            << QByteArray("?.ds_store") << QByteArray("\xff.ds_store") << true;
        QTest::newRow("star takes bytes")
            << QByteArray("*store") << QByteArray("\xfe\xff.ds_store") << true;
        // The star has to pass over the first \xe9 and the y, as the rule must end where the name
        // ends.
        QTest::newRow("star before a byte")
            << QByteArray("*\xe9") << QByteArray("x\xe9y\xe9") << true;
        QTest::newRow("negated set takes a byte")
            << QByteArray("[!a]x") << QByteArray("\xe9x") << true;
        QTest::newRow("negated set by ^ takes a byte")
            << QByteArray("[^a]x") << QByteArray("\xe9x") << true;
        QTest::newRow("set holds text only")
            << QByteArray("[a-z]x") << QByteArray("\xe9x") << false;
        QTest::newRow("text rule, byte in name")
            << QByteArray("\xc3\xa9*") << QByteArray("\xe9x") << false;
        QTest::newRow("bracket set, then a byte")
            << QByteArray("[[]*") << QByteArray("[\xff") << true;
        QTest::newRow("byte, then a bracket set")
            << QByteArray("*[[]") << QByteArray("._\xff[") << true;
    }

    void bytesThatAreNotTextMatchOnlyThemselves()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QByteArray, name);
        QFETCH(bool, matched);
        // Each rule in this table has to be usable, so an expected "no match" comes from comparing
        // the bytes and not from the rule having been thrown out.
        QCOMPARE(RuleMatcher::problemWith(rule), QString());
        QCOMPARE(matchesBytes(RuleMatcher::fromBytes({rule}), name), matched);
        QCOMPARE(RuleReference::matches(rule, name), matched);
    }

    // Why a rule can never match, as bytes and, where the bytes are text, as text.
    void ruleProblems_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<QString>("problem");
        // These messages are compared word for word, so a change of wording in the matcher has to
        // be made here too.
        const QString noSlash = "a name never holds \"/\"; rules match names only";
        const QString invalid = "not a valid pattern";
        QTest::newRow("byte in a set")
            << QByteArray("[a\xe9]") << "a byte that is not text may not stand inside brackets";
        QTest::newRow("byte ending a range")
            << QByteArray("[a-\xe9]") << "a byte that is not text may not stand inside brackets";
        QTest::newRow("empty") << QByteArray() << "an empty rule matches no name";
        QTest::newRow("slash") << QByteArray("\xe9/x") << noSlash;
        // A set whose only member is the slash can take no character of a name, so the whole rule
        // is as hopeless as one with a bare slash. "[/a]" stays usable because a remains.
        QTest::newRow("set of the slash alone") << QByteArray("x[/]") << noSlash;
        // The stray byte outside the brackets is allowed; only the set left open spoils this rule.
        QTest::newRow("open set") << QByteArray("\xe9[") << invalid;
        QTest::newRow("empty set") << QByteArray("[]") << invalid;
        QTest::newRow("empty negated set") << QByteArray("[!]") << invalid;
        QTest::newRow("negated set left open") << QByteArray("[^]*") << invalid;
        QTest::newRow("negated set left open, stars") << QByteArray("[^]**") << invalid;
        QTest::newRow("reversed range") << QByteArray("a[z-a]") << invalid;
        QTest::newRow("set excluding the slash") << QByteArray("[!/]*") << QString();
        QTest::newRow("slash beside a member") << QByteArray("[/a]") << QString();
        // Read in turn: a set of [, a set of ], the letter x, and two negated sets that exclude ].
        // An empty problem means the rule is usable.
        QTest::newRow("bracket sets") << QByteArray("[[][]]x[^]][!]]") << QString();
    }

    void ruleProblems()
    {
        QFETCH(QByteArray, rule);
        QFETCH(QString, problem);
        QCOMPARE(RuleMatcher::problemWith(rule), problem);
        QCOMPARE(RuleReference::usable(rule), problem.isEmpty());
        if (!problem.isEmpty()) {
            const QByteArray name = "a\xe9";
            // A rule with a problem may still be handed to the matcher: it is accepted and matches
            // nothing.
            QVERIFY(!matchesBytes(RuleMatcher::fromBytes({rule}), name));
        }
        // Decoding and encoding again gives back the same bytes only if the rule was valid UTF-8;
        // \xe9 would come back as three bytes. Just the rules that survive can be put to
        // CleanupRules, which takes text.
        if (QString::fromUtf8(rule).toUtf8() == rule)
            QCOMPARE(CleanupRules::problemWith(QString::fromUtf8(rule)), problem);
    }

    // Decided on what the rule means, whatever its spelling: every position takes any character
    // of text, and stars let the name be as long as it likes.
    void matchesEveryName_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("everyName");
        QTest::newRow("star") << "*" << true;
        QTest::newRow("stars") << "**" << true;
        QTest::newRow("one or more") << "?*" << true;
        QTest::newRow("star first") << "*?" << true;
        QTest::newRow("around") << "*?*" << true;
        QTest::newRow("set excluding the slash") << "[!/]*" << true;
        QTest::newRow("caret set excluding the slash") << "*[^/]" << true;
        QTest::newRow("set excluding the slash twice") << "[!//]**" << true;
        QTest::newRow("set of every character") << QString::fromUcs4(U"[\x01-\U0010FFFF]*") << true;
        // The dot is U+002E and the zero U+0030, so the two ranges leave out just the slash
        // between them, which no name holds.
        QTest::newRow("set of every character but the slash")
            << QString::fromUcs4(U"*[\x01-.0-\U0010FFFF]") << true;
        // Leaves out the slash and the capitals A to Z, between @ and [. The small letters are in
        // the last range and stand for the capitals as well, so nothing is missing.
        QTest::newRow("set of every character in one case")
            << QString::fromUcs4(U"[\x01-.0-@[-\U0010FFFF]*") << true;
        // The gap between ` and b drops the small a, and the capitals are out already, so no
        // member stands for the letter in either case and a name such as "a" is refused.
        QTest::newRow("set without one letter")
            << QString::fromUcs4(U"[\x01-.0-@[-`b-\U0010FFFF]*") << false;
        QTest::newRow("two or more") << "??*" << false;
        QTest::newRow("one") << "?" << false;
        QTest::newRow("one of a set") << "[!/]" << false;
        QTest::newRow("set excluding a letter") << "[!a]*" << false;
        QTest::newRow("set excluding the slash and a letter") << "[!/a]*" << false;
        QTest::newRow("prefix") << "._*" << false;
        QTest::newRow("set left open") << "[^]*" << false;
        QTest::newRow("empty") << "" << false;
    }

    void matchesEveryName()
    {
        QFETCH(QString, rule);
        QFETCH(bool, everyName);
        QCOMPARE(CleanupRules::matchesEveryName(rule), everyName);
        QCOMPARE(RuleMatcher::matchesEveryName(rule.toUtf8()), everyName);
        // A rule said to match every name is also tried on real ones, among them the signs that
        // mean something inside brackets. The false rows get no such check, as they may well match
        // some of these names.
        if (everyName) {
            const RuleMatcher matcher({rule});
            for (const char *name : {"a", "]", "[", "^", "!", "._x", "Thumbs.db"})
                QVERIFY(matcher.matches(name));
        }
    }

    // Random rules and names from pieces rich in what gives trouble: sets and their brackets,
    // negation by either sign, ranges, backslashes, letters whose case differs, letters outside
    // ASCII whose case folds into it (the Kelvin sign folds to k), and bytes that are not text,
    // alone or where a character of text could begin.
    void agreesWithTheReferenceOnRandomRulesAndNames()
    {
        QRandomGenerator random(20261217);
        // The star and both brackets are listed twice so that they are drawn more often. No piece
        // starts with a UTF-8 continuation byte, so a lone \xe2 stays a stray byte whatever
        // follows it.
        const QByteArrayList rulePieces = {
            "a", "A",    "k",   "K", ".", "-", "_",  "*", "?",        "*",
            "[", "]",    "[",   "]", "!", "^", "\\", "z", "\xc3\xa9", "\xe2\x84\xaa",
            "/", "\xff", "\xe2"};
        QByteArrayList namePieces = {"a",
                                     "A",
                                     "k",
                                     "K",
                                     ".",
                                     "-",
                                     "_",
                                     "[",
                                     "]",
                                     "!",
                                     "^",
                                     "\\",
                                     "z",
                                     "`",
                                     "\xc3\xa9",
                                     "\xc3\x89",
                                     "\xe2\x84\xaa",
                                     "\xff",
                                     "\xe2\x84",
                                     "\xe9",
                                     "\xc3"};
        // A name never holds the system's separator, which on Windows is the backslash.
        namePieces.removeAll(QDir::separator().toLatin1() == '\\' ? "\\" : "/");
        int mismatches = 0;
        for (int round = 0; round < 6000; ++round) {
            const QByteArray rule = randomBytes(random, rulePieces, 8);
            const RuleMatcher matcher = RuleMatcher::fromBytes({rule});
            // The count goes up only when the verdicts differ, because && stops before it
            // otherwise. The same expression ends the warnings after ten while the counting goes
            // on.
            if (RuleMatcher::problemWith(rule).isEmpty() != RuleReference::usable(rule) &&
                ++mismatches <= 10)
                qWarning() << "rule" << rule << "usable differs";
            for (int i = 0; i < 12; ++i) {
                const QByteArray name = randomBytes(random, namePieces, 8);
                if (name.isEmpty())
                    continue;
                const bool expected = RuleReference::matches(rule, name);
                if (matchesBytes(matcher, name) != expected && ++mismatches <= 10)
                    qWarning() << "rule" << rule << "name" << name << "expected" << expected;
            }
        }
        // Checked once at the end, so that a failing run can show several differing cases instead
        // of just the first.
        QCOMPARE(mismatches, 0);
    }

    // Names drawn to hit the rules (prefixes, suffixes and sets of the defaults and more).
    void agreesWithTheReferenceOnNamesNearTheRules()
    {
        const QByteArrayList rules = {".Spotlight-V100", ".Trashes",  ".fseventsd", "._*",
                                      "thumbs.db",       ".ds_store", "*.t[a-m]p",  "[!.]*~",
                                      "a*b?c*d",         "*.TMP",     "~*",         "[^a]*.db"};
        // All the rules go into one matcher here, so the rules are also tested side by side; the
        // loop below asks the reference about each rule alone and joins the answers with "or".
        const RuleMatcher matcher = RuleMatcher::fromBytes(rules);
        QRandomGenerator random(7);
        // Up to four pieces can build real hits: ".", "DS_" and "store" give a name for
        // ".ds_store", and "a", "thumbs", "c", "d" give "athumbscd" for "a*b?c*d", where ? takes
        // the s.
        const QByteArrayList pieces = {".",   "_", "._", "DS_", "store", "thumbs", ".db",
                                       "tmp", "~", "a",  "B",   "c",     "d",      "TAP"};
        for (int i = 0; i < 20000; ++i) {
            const QByteArray name = randomBytes(random, pieces, 4);
            if (name.isEmpty())
                continue;
            bool expected = false;
            for (const QByteArray &rule : rules)
                expected = expected || RuleReference::matches(rule, name);
            QVERIFY2(matchesBytes(matcher, name) == expected, name.constData());
        }
    }
};

// The tests open no window, so a plain QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_RuleMatcher)
#include "tst_rulematcher.moc"
