/*
 * Turns a byte count into two-decimal text; negative counts fall below 1024 and print as Bytes.
 */
#include "cleanup/FormatSize.h"

#include <array>

QString FormatSize(qint64 bytes)
{
    if (bytes < 1024)
        return QString::asprintf("%.2f", double(bytes)) + QLatin1String(" Bytes");

    static constexpr std::array<const char *, 4> units = {" Kb", " Mb", " Gb", " Tb"};
    double value = double(bytes) / 1024;
    std::size_t step = 0;
    // Steps up above 1000, not 1024: 1047552 bytes is 1023 Kb, shown as "1.00 Mb".
    while (value > 1000) {
        value /= 1024;
        ++step;
    }
    // Past terabytes the number stands without a unit.
    const QString number = QString::asprintf("%.2f", value);
    return step < units.size() ? number + QLatin1String(units[step]) : number;
}
