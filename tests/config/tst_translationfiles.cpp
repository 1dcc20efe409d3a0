/*
 * Holds the .ts files to what lupdate extracts from the sources and to rules on their wording. The
 * checks of the files run once per data row, and they gather their findings in lists, so one run
 * reports all the bad messages of a file and not just the first. ReadTsFile returns an empty list
 * on failure, so each check first requires messages and otherwise prints the error. The lupdate
 * check works on a temporary copy, which leaves the files in the source folder as they are.
 */
#include "TsFile.h"
#include "config/Translations.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString TsFolder = QStringLiteral(TS_FOLDER);

// "context: text" for a message in a failure's list.
QString described(const TsMessage &message)
{
    // Cut to 80 characters, so that a long source text does not swamp the failure's list.
    return message.context + QStringLiteral(": ") + message.source.left(80);
}

// The %1 ... %9 and %n of a text, in order of their numbers.
QStringList placeholders(const QString &text)
{
    // Takes one digit only, and %Ln as well as %n. "%2 of %1, %Ln left" gives %1, %2 and %Ln.
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9]|L?n)"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorted and without duplicates, two texts compare equal when they use the same placeholders,
    // whatever the word order or the number of uses.
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasAltLetter(QString text)
{
    // "&&" stands for a plain ampersand in Qt, so it is removed first: "R&&D" has no Alt letter,
    // "Save && &Close" has one.
    return text.remove(QStringLiteral("&&")).contains(QLatin1Char('&'));
}

} // namespace

// The translation files against the program's sources: lupdate finds no text that a file
// lacks and none that it keeps for nothing, and every shipped language translates every text
// whole, with its placeholders and its Alt letter.
class tst_TranslationFiles : public QObject
{
    Q_OBJECT

    static void addFiles()
    {
        QTest::addColumn<QString>("file");
        // Set for the English file, which holds plural forms only. lupdate must then be told so,
        // or it would add every other text as missing.
        QTest::addColumn<bool>("pluralsOnly");
        for (const char *language : {"de", "fr", "es"})
            QTest::newRow(language)
                << QStringLiteral("brisklo_%1.ts").arg(QLatin1String(language)) << false;
        QTest::newRow("English plurals") << QStringLiteral("brisklo_en.ts") << true;
    }

private slots:
    void everyLanguageIsShipped()
    {
        // Compared in order. English is not in the list, although addFiles has a row for its file.
        QCOMPARE(Translations::shippedLanguages(), QStringList({"de", "es", "fr"}));
    }

    void lupdateFindsNothingToAddOrDrop_data() { addFiles(); }
    void lupdateFindsNothingToAddOrDrop()
    {
        QFETCH(QString, file);
        QFETCH(bool, pluralsOnly);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString copy = folder.filePath(file);
        QVERIFY(QFile::copy(TsFolder + '/' + file, copy));
        // QFile::copy takes over the permissions too; from a read-only source folder the copy
        // would be read-only and lupdate could not update it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

        // "@" makes lupdate read the names of the sources from the file that follows. Without
        // locations no line references are written.
        QStringList arguments = {QStringLiteral("@" TRANSLATED_SOURCES),
                                 QStringLiteral("-locations"), QStringLiteral("none"),
                                 QStringLiteral("-ts"), copy};
        if (pluralsOnly)
            arguments.append(QStringLiteral("-pluralonly"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE), arguments);
        // Allows two minutes instead of the default 30 seconds; it also returns false when lupdate
        // could not be started.
        QVERIFY(lupdate.waitForFinished(120000));
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        QString error;
        const QList<TsMessage> messages = ReadTsFile(copy, &error);
        QVERIFY2(!messages.isEmpty(), qPrintable(error));
        QStringList missing, dropped;
        for (const TsMessage &message : messages) {
            // lupdate adds a new text as unfinished and marks one that is gone as vanished or
            // obsolete. A text left unfinished earlier counts as missing too.
            if (message.translationType == QLatin1String("unfinished"))
                missing.append(described(message));
            else if (!message.translationType.isEmpty())
                dropped.append(described(message));
        }
        QVERIFY2(missing.isEmpty(), qPrintable("Texts missing from " + file +
                                               ", run the target "
                                               "update_translations and translate them:\n" +
                                               missing.join('\n')));
        QVERIFY2(dropped.isEmpty(), qPrintable("Texts the program no longer has, in " + file +
                                               ":\n" + dropped.join('\n')));
    }

    void everyTextIsTranslatedWhole_data() { addFiles(); }
    void everyTextIsTranslatedWhole()
    {
        QFETCH(QString, file);
        QString error;
        const QList<TsMessage> messages = ReadTsFile(TsFolder + '/' + file, &error);
        QVERIFY2(!messages.isEmpty(), qPrintable(error));
        QStringList faults;
        for (const TsMessage &message : messages) {
            // A translator gets the words, not the document a form editor wraps them in.
            if (message.source.contains(QLatin1String("qrichtext")))
                faults.append("a whole HTML document: " + described(message));
            if (!message.translationType.isEmpty() || message.translations.isEmpty()) {
                faults.append("unfinished: " + described(message));
                // Nothing is left to compare in such a message, and one entry in the list is
                // enough.
                continue;
            }
            // Each plural form is checked by itself, so a singular written without its %n is
            // reported even when the plural has it. A form gets one fault at most, the first that
            // applies.
            for (const QString &translation : message.translations) {
                if (translation.isEmpty())
                    faults.append("empty: " + described(message));
                else if (placeholders(translation) != placeholders(message.source))
                    faults.append("placeholders differ: " + described(message));
                // Markup and style sheets carry "&" of their own.
                else if (!message.source.contains(QLatin1Char('<')) &&
                         hasAltLetter(translation) != hasAltLetter(message.source))
                    faults.append("Alt letter missing or added: " + described(message));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // What the native speakers asked for: one term for a USB drive in each language (the kind
    // "memory stick" has a word of its own), and French spaces that never break a line before
    // ":", ";", "?", "!" or inside « ».
    void languageKeepsItsConventions_data()
    {
        QTest::addColumn<QString>("file");
        // A regular expression for what must not appear; the first three rows name the term to use
        // and search for the unwanted one.
        QTest::addColumn<QString>("fault");
        QTest::newRow("German: USB-Laufwerk")
            << "brisklo_de.ts" << QStringLiteral("USB-Speicherlaufwerk");
        QTest::newRow("French: lecteur USB") << "brisklo_fr.ts" << QStringLiteral("clé USB");
        QTest::newRow("Spanish: unidad USB") << "brisklo_es.ts" << QStringLiteral("memoria USB");
        // The classes hold only the ordinary space and the tab: "Fini !" with an ordinary space is
        // a fault, with a no-break space it passes.
        QTest::newRow("French: no-break spaces")
            << "brisklo_fr.ts" << QStringLiteral("[ \\t](:|;|\\?|!|»)|«[ \\t]");
    }
    void languageKeepsItsConventions()
    {
        QFETCH(QString, file);
        QFETCH(QString, fault);
        QString error;
        const QList<TsMessage> messages = ReadTsFile(TsFolder + '/' + file, &error);
        QVERIFY2(!messages.isEmpty(), qPrintable(error));
        const QRegularExpression faulty(fault);
        const QRegularExpression tag(QStringLiteral("<[^>]*>"));
        QStringList faults;
        for (const TsMessage &message : messages) {
            if (message.context == QLatin1String("DriveKind"))
                continue;
            for (const QString &translation : message.translations) {
                // The tags of markup follow no language.
                const QString shown = QString(translation).remove(tag);
                if (shown.contains(faulty))
                    faults.append(described(message) + " -> " + translation);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_translationfiles.moc"
