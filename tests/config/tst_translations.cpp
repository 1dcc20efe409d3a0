/*
 * Builds windows and a report under chosen locales and compares the texts they show. A
 * Translations object made from a locale brings in the language, and it has to exist before the
 * window or report whose texts it should translate. Some tests compare fixed German and French
 * texts, and a table of locales covers plural forms and number formats. One test uses a translator
 * that only marks what passes through it, to find texts that bypass translation in the sample
 * windows.
 */
#include "BriskloVersion.h"
#include "cleanup/engine/CleanupTarget.h"
#include "cleanup/report/CleanupReport.h"
#include "cleanup/ui/wndDetails.h"
#include "config/Translations.h"
#include "config/wndOptions.h"
#include "tests/common/ModalDialogs.h"
#include "tests/common/TestEnvironment.h"
#include "tools/render/SampleWindows.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// A translation of every text into itself between marks, so that a text shown without the
// marks has not gone through the translation.
class MarkingTranslator : public QTranslator
{
public:
    // Answers every lookup, whatever its context or plural count, so no text falls back to its
    // source: "Save" comes back with the mark at both ends.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return Mark + QString::fromUtf8(sourceText) + Mark;
    }
    // No file is loaded, so the base class would report this translator as empty.
    bool isEmpty() const override { return false; }

    static constexpr QChar Mark = QChar(0x2016);
};

// Every text a window shows: its title, its labels, buttons, group boxes and menu commands,
// and what its controls tell a screen reader.
QStringList shownTexts(const QWidget &window)
{
    QStringList texts = {window.windowTitle()};
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts.append(label->text());
    // The common base class covers push buttons, check boxes and radio buttons alike, at any depth
    // below the window.
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts.append(button->text());
    for (const QGroupBox *box : window.findChildren<QGroupBox *>())
        texts.append(box->title());
    for (const QMenu *menu : window.findChildren<QMenu *>()) {
        texts.append(menu->title());
        for (const QAction *action : menu->actions())
            texts.append(action->text());
    }
    for (const QWidget *widget : window.findChildren<QWidget *>())
        texts << widget->accessibleName() << widget->accessibleDescription();
    // A null string equals an empty one in Qt, so this drops both. An empty text carries no mark
    // and would be reported as untranslated.
    texts.removeAll(QString());
    return texts;
}

} // namespace

// The windows in the user's language, chosen from the locale, with Qt's own texts for its
// standard buttons and each language's plural forms.
class tst_Translations : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

private slots:
    void initTestCase()
    {
        env = std::make_unique<TestEnvironment>(TestEnvironment::Start::PastFirstRun);
    }

    void optionsInGerman()
    {
        // Built before the dialog, which is given its texts as it is created.
        const Translations german(QLocale(QLocale::German, QLocale::Germany));
        wndOptions options;
        QCOMPARE(options.windowTitle(), QString("Brisklo-Einstellungen"));
        QCOMPARE(options.findChild<QCheckBox *>("runHidden")->text(),
                 QString("&Versteckt starten"));
        QCOMPARE(options.findChild<QCheckBox *>("SilentAutoCleanup")->text(),
                 QString("Automatische Bereinigung ohne An&zeige"));
        QCOMPARE(options.findChild<QPushButton *>("okButton")->text(), QString("&Speichern"));
        QCOMPARE(options.findChild<QPushButton *>("cancelButton")->text(), QString("Abbre&chen"));
        QVERIFY(options.findChild<QLabel *>("label_8")->text().contains("Einstellungen"));

        // The rule editor is Qt's own dialog: its buttons come from Qt's translations.
        options.show();
        QString title, cancel;
        // Capturing by reference is sound here because the click returns only after the dialog is
        // closed, while both strings still exist.
        whenModalOpens<QInputDialog>([&](QInputDialog *dialog) {
            title = dialog->windowTitle();
            // The button is found by its role, since its text is the very thing under test.
            cancel =
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        });
        options.findChild<QPushButton *>("btnAdd")->click();
        QCOMPARE(title, QString("Bereinigungsregel hinzufügen"));
        QCOMPARE(cancel, QString("Abbrechen"));
    }

    // Every text the windows show goes through the translation, but the program's version and
    // release date, which stay as they are in every language.
    void everyShownTextIsTranslated_data()
    {
        QTest::addColumn<QString>("window");
        // The rows come from the list of sample windows, so a window added there is tested without
        // a change here.
        for (const SampleWindow &sample : SampleWindows())
            QTest::newRow(qPrintable(sample.name)) << sample.name;
    }
    void everyShownTextIsTranslated()
    {
        QFETCH(QString, window);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Only the building runs under the marking translator. The marks stay in the texts after
        // it is removed, so the texts can be read afterwards.
        const std::unique_ptr<QWidget> widget = MakeSampleWindow(window);
        QCoreApplication::removeTranslator(&translator);
        QStringList untranslated;
        for (const QString &text : shownTexts(*widget))
            if (!text.contains(MarkingTranslator::Mark))
                untranslated.append(text);
        const QStringList kept =
            window == "about" ? QStringList{QString("Version %1").arg(BriskloVersion), "07/05/2009"}
                              : QStringList();
        // Joined into one string, so a failure prints all the unmarked texts at once. For the
        // about window the version must come before the date, in the order shownTexts finds them.
        QCOMPARE(untranslated.join(" | "), kept.join(" | "));
    }

    // The report's labels and sizes in the user's language; paths and device texts as they are.
    void reportInFrench()
    {
        // The accented path and the "1.00" in the device text would show any conversion: both must
        // reach the French report unchanged, without a decimal comma.
        CleanupTarget drive =
            CleanupTarget::recorded("/media/CLÉ", "Kingston 1.00 DataTraveler", true);
        drive.filesRemoved = 3;
        const Translations french(QLocale(QLocale::French, QLocale::France));
        const QString html = CleanupReportHtml({drive});
        QVERIFY(html.contains("<b>Chemin de la cible</b></td><td witdh=\"100%\">" +
                              drive.targetPath + "<"));
        QVERIFY(html.contains(
            "<b>Périphérique</b></td><td witdh=\"100%\">Kingston 1.00 DataTraveler<"));
        QVERIFY(html.contains("<b>Espace libéré</b></td><td nowrap>0 octets<"));
        QVERIFY(html.contains("<b>Fichiers supprimés</b></td><td nowrap>3<"));
    }

    // The language follows the locale, a regional variant included; a language without a
    // translation stays English, with English plurals.
    void figuresInTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        // QtTest compares the type of each value with that of its column, so the rows have to cast
        // their counts: a plain 1 is an int and would not fit.
        QTest::addColumn<qint64>("files");
        QTest::addColumn<qint64>("folders");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("figures");
        QTest::newRow("German, one of each")
            << "de_DE" << qint64(1) << qint64(1) << "Details der Bereinigung"
            << "1 Datei und 1 Ordner entfernt, 0 Bytes.";
        // Austria has no translation of its own among the shipped languages, so de_AT must end up
        // with the German one, as fr_CA does with French.
        QTest::newRow("Austrian German, plural")
            << "de_AT" << qint64(2) << qint64(3) << "Details der Bereinigung"
            << "2 Dateien und 3 Ordner entfernt, 0 Bytes.";
        // A count above 999 is needed to see the grouping: German writes 12345 as 12.345.
        QTest::newRow("German, counts in German numbers")
            << "de_DE" << qint64(12345) << qint64(3) << "Details der Bereinigung"
            << "12.345 Dateien und 3 Ordner entfernt, 0 Bytes.";
        // French uses the singular for 0 as well as for 1, hence "0 fichier" where English would
        // say "0 files".
        QTest::newRow("French, none is singular")
            << "fr_FR" << qint64(0) << qint64(1) << "Détails du nettoyage"
            << "0 fichier et 1 dossier supprimés, 0 octets.";
        QTest::newRow("Canadian French, plural")
            << "fr_CA" << qint64(2) << qint64(5) << "Détails du nettoyage"
            << "2 fichiers et 5 dossiers supprimés, 0 octets.";
        QTest::newRow("Spanish") << "es_ES" << qint64(1) << qint64(2) << "Detalles de la limpieza"
                                 << "Se eliminaron 1 archivo y 2 carpetas, 0 bytes.";
        QTest::newRow("English") << "en_US" << qint64(1) << qint64(2) << "Cleanup details"
                                 << "Removed 1 file and 2 folders, 0 bytes.";
        // Italian is not shipped. The counts 2 and 1 show that both English forms are still chosen
        // rightly, "files" beside "folder".
        QTest::newRow("not translated: English")
            << "it_IT" << qint64(2) << qint64(1) << "Cleanup details"
            << "Removed 2 files and 1 folder, 0 bytes.";
    }
    void figuresInTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, files);
        QFETCH(qint64, folders);
        QFETCH(QString, title);
        QFETCH(QString, figures);
        CleanupTarget target = CleanupTarget::folder(env->home());
        target.outcome = CleanupTarget::Outcome::Cleaned;
        // The counts are set by hand and no cleanup runs, so the figures depend on the row alone
        // and the size stays 0.
        target.filesRemoved = files;
        target.foldersRemoved = folders;

        // The braces matter: with round brackets, QLocale(locale) would be read as a parameter and
        // the line would declare a function. The object also stands before the window, so it
        // outlives it.
        const Translations translations{QLocale(locale)};
        wndDetails details({target});
        QCOMPARE(details.windowTitle(), title);
        QCOMPARE(details.findChild<QLabel *>("figures")->text(), figures);
    }
};

// Windows are built here, so the tests need the QApplication that this main creates.
QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
