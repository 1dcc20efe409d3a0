#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

// The program's texts and Qt's own (standard buttons, file dialogs) in one language, and that
// language's formats for numbers, sizes and dates, in force for as long as the object lives.
// A language without a translation leaves the English texts.
class Translations
{
public:
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The languages the program is translated into, as ISO 639 codes ("de"), English excluded.
    static QStringList shippedLanguages();

private:
    QLocale previousDefault;
    QTranslator qtTexts;
    QTranslator programTexts;
};
