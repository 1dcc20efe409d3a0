// brisklo-render [--language L] [--font "Family,size"] [--all] [FOLDER]: draws every window of
// Brisklo into FOLDER (default "renders") as PNG files, on the offscreen platform, so anyone can
// see what a user sees without a display; --all draws them in every language and sample font,
// into FOLDER/LANGUAGE-FONT/.
#include "config/AppSettings.h"
#include "config/Translations.h"
#include "tools/render/SampleWindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <optional>

namespace {

const QString English = QStringLiteral("en");

bool renderTo(const QString &folder, const QString &name, QWidget *window)
{
    window->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    QTextStream(stdout) << path << '\n';
    return window->grab().save(path);
}

// Every window, the others with the main window as their parent.
bool renderWindows(const QString &folder)
{
    QDir().mkpath(folder);
    const QList<SampleWindow> samples = SampleWindows();
    const std::unique_ptr<QWidget> mainWindow = samples.first().make(nullptr);
    bool saved = renderTo(folder, samples.first().name, mainWindow.get());
    for (const SampleWindow &sample : samples.mid(1)) {
        const std::unique_ptr<QWidget> window = sample.make(mainWindow.get());
        saved = renderTo(folder, sample.name, window.get()) && saved;
    }
    return saved;
}

// The windows in a language ("de"; English when empty) and a font (the system's when none).
bool renderIn(const QString &folder, const QString &language, const std::optional<QFont> &font)
{
    const bool english = language.isEmpty() || language == English;
    if (!english && !Translations::shippedLanguages().contains(language))
        QTextStream(stderr) << "brisklo-render: no translation for \"" << language
                            << "\": its texts are drawn in English\n";
    // English too, for its plural forms ("1 file"), as the program loads them.
    const Translations translations(QLocale(english ? English : language));
    if (font)
        QApplication::setFont(*font);
    return renderWindows(folder);
}

bool renderAll(const QString &folder)
{
    bool saved = true;
    for (const QString &language : QStringList(English) + Translations::shippedLanguages()) {
        for (const QFont &font : SampleFonts()) {
            if (!FontInstalled(font)) {
                QTextStream(stderr)
                    << "brisklo-render: " << font.family() << " is not installed; skipped\n";
                continue;
            }
            const QString fontFolder = FontName(font).remove(QLatin1Char(' '));
            saved = renderIn(QDir(folder).filePath(language + '-' + fontFolder), language, font) &&
                    saved;
        }
    }
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws every window of Brisklo as PNG files."));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Draws the windows in language L (\"de\")."),
                                      QStringLiteral("L"));
    const QCommandLineOption font(QStringLiteral("font"),
                                  QStringLiteral("Draws the windows in font F (\"Noto Sans,10\")."),
                                  QStringLiteral("F"));
    const QCommandLineOption all(
        QStringLiteral("all"),
        QStringLiteral("Draws them in every language and sample font, into FOLDER/LANG-FONT/."));
    parser.addOptions({language, font, all});
    parser.addPositionalArgument(QStringLiteral("FOLDER"),
                                 QStringLiteral("Where the PNG files go (default \"renders\")."));
    parser.process(app);
    const QString folder = parser.positionalArguments().value(0, QStringLiteral("renders"));
    std::optional<QFont> chosenFont;
    if (parser.isSet(font)) {
        chosenFont.emplace();
        // A family this system lacks would be drawn in a stand-in: say so rather than mislead.
        if (!chosenFont->fromString(parser.value(font)) || !FontInstalled(*chosenFont)) {
            QTextStream(stderr) << "brisklo-render: no such font here: " << parser.value(font)
                                << '\n';
            return 2;
        }
    }

    // A private settings store: what is drawn never depends on, or changes, the user's own.
    QTemporaryDir settingsHome;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsHome.path());
    AppSettings().setFirstRun(false);

    const bool saved = parser.isSet(all) ? renderAll(folder)
                                         : renderIn(folder, parser.value(language), chosenFont);
    return saved ? 0 : 1;
}
