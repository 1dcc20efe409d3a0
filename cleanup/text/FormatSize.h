#pragma once

#include <QLocale>
#include <QString>

// A byte count as the report shows it: "500.00 Bytes", "1.50 Kb", "0.98 Mb", ...
// A unit is 1024 of the one below, but a value goes up a unit only past 1000; the units go
// on past "Tb" to "Pb" and "Eb".
QString FormatSize(qint64 bytes);

// A byte count as the windows show it to the user: in a language the program is translated
// into, with the locale's numbers and the units of the system's file manager; otherwise, as
// the texts are English, in FormatSize's own units.
QString DisplaySize(qint64 bytes, const QLocale &locale = QLocale());

// A byte count rounded as the system's file manager shows it ("100 bytes", "1.5 MB"): in the
// locale's language where the program is translated into it, in English otherwise. For every
// window but the report, whose units are its own.
QString RoundedSize(qint64 bytes, const QLocale &locale = QLocale());
