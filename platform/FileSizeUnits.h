#pragma once

#include <QLocale>
#include <QString>

// A byte count as the system's file manager shows it in the locale's language, so that a size
// the program shows reads as the user sees it there.
QString FileManagerSizeText(qint64 bytes, const QLocale &locale);
