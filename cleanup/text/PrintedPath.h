#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A path as the program shows it: in brisklo-clean's list, report, errors and JSON, in the
// windows' lists and in the history file.
//
// On Linux a name may hold any byte but "/" and NUL, so it is escaped (see SafeText).
//
// On Windows a name never holds "\", so a path is written as Windows writes it, with single
// separators. What cannot be shown so is written "<U+XXXX>" (upper-case hex, at least four
// digits): a lone surrogate, which is not valid UTF-16, and the characters SafeText escapes
// (controls, which an NTFS volume written by Linux can hold, and invisible or reordering ones);
// a byte of a given PATH that is not WTF-8 is "<xNN>". No Windows name holds "<", so neither
// form can be mistaken for a name.
namespace PrintedPath {

// The path in the form of the system the program runs on.
QString of(const QByteArray &path);

// The path that of() printed as text; nothing when the text holds an escape of() never writes.
std::optional<QByteArray> from(const QString &text);

// A Windows path (WTF-8, see FileTree) as Windows writes it, and back; built on every system,
// so that it can be checked anywhere. Reading back, a "<" that starts no escape stands for
// itself: no Windows name holds one, but a path given or recorded elsewhere may.
QString windowsForm(const QByteArray &path);
QByteArray fromWindowsForm(const QString &text);

} // namespace PrintedPath
