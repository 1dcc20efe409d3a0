#include "cleanup/text/FormatSize.h"

#include "config/Translations.h"
#include "platform/FileSizeUnits.h"

#include <array>

QString FormatSize(qint64 bytes)
{
    if (bytes < 1024)
        return QString::asprintf("%.2f", double(bytes)) + QLatin1String(" Bytes");

    // Enough units for the largest count: 2^63 bytes are 8 Eb.
    static constexpr std::array<const char *, 6> units = {" Kb", " Mb", " Gb", " Tb", " Pb", " Eb"};
    double value = double(bytes) / 1024;
    std::size_t step = 0;
    while (value > 1000 && step + 1 < units.size()) {
        value /= 1024;
        ++step;
    }
    return QString::asprintf("%.2f", value) + QLatin1String(units[step]);
}

namespace {

bool isTranslated(const QLocale &locale)
{
    // Asked for every row of a long list: the languages are looked up once.
    static const QStringList translated = Translations::shippedLanguages();
    return translated.contains(QLocale::languageToCode(locale.language()));
}

} // namespace

QString DisplaySize(qint64 bytes, const QLocale &locale)
{
    return isTranslated(locale) ? FileManagerSizeText(bytes, locale) : FormatSize(bytes);
}

QString RoundedSize(qint64 bytes, const QLocale &locale)
{
    return FileManagerSizeText(bytes, isTranslated(locale) ? locale : QLocale(QLocale::English));
}
