#include "platform/FileSizeUnits.h"

QString FileManagerSizeText(qint64 bytes, const QLocale &locale)
{
    // Explorer counts in powers of 1024 under the decimal names, with a capital K: "1.50 KB",
    // in French "1,50 Ko". Qt writes the locale's kilo with a small k.
    QString text = locale.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
    qsizetype unit = text.size();
    while (unit > 0 && text.at(unit - 1).isLetter())
        --unit;
    if (unit < text.size() && text.at(unit) == QLatin1Char('k'))
        text[unit] = QLatin1Char('K');
    return text;
}
