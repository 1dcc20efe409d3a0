#include "platform/FileSizeUnits.h"

QString FileManagerSizeText(qint64 bytes, const QLocale &locale)
{
    // GNOME Files, like KDE's Dolphin by default, counts in powers of 1000: "1.5 MB".
    return locale.formattedDataSize(bytes, 2, QLocale::DataSizeSIFormat);
}
