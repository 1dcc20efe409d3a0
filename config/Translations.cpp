#include "config/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

namespace {

// The program's translations are built into it as resources.
const QString ProgramTranslations = QStringLiteral(":/i18n");
// Named brisklo_LANGUAGE.qm.
const QString ProgramFileStem = QStringLiteral("brisklo");
// English needs no translation of its own, only the forms of its plurals.
const QString English = QStringLiteral("en");

// Qt's translations: where this Qt keeps them, or beside the program where it is deployed
// with its own copy of Qt.
bool loadQtTexts(QTranslator &translator, const QLocale &locale)
{
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + "/translations"}) {
        if (translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

} // namespace

Translations::Translations(const QLocale &locale)
    : previousDefault(QLocale())
{
    QLocale::setDefault(locale);
    if (loadQtTexts(qtTexts, locale))
        QCoreApplication::installTranslator(&qtTexts);
    // Without a translation into the user's language the texts stay English, with English
    // plural forms ("1 file", "2 files").
    if (programTexts.load(locale, ProgramFileStem, QStringLiteral("_"), ProgramTranslations) ||
        programTexts.load(ProgramFileStem + '_' + English, ProgramTranslations))
        QCoreApplication::installTranslator(&programTexts);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&programTexts);
    QCoreApplication::removeTranslator(&qtTexts);
    QLocale::setDefault(previousDefault);
}

QStringList Translations::shippedLanguages()
{
    QStringList languages;
    const QStringList files =
        QDir(ProgramTranslations).entryList({ProgramFileStem + "_*.qm"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString language = QFileInfo(file).completeBaseName().section('_', 1);
        if (language != English)
            languages.append(language);
    }
    return languages;
}
