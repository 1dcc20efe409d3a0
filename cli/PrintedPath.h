#pragma once

#include <QByteArray>
#include <QString>

// A path as brisklo-clean prints it in its list, its report, its errors and its JSON.
//
// On Linux a name may hold any byte but "/" and NUL, so it is escaped (see SafeText).
//
// On Windows a name holds neither "\" nor control characters, so a path is printed as Windows
// writes it, with single separators. Only what is not valid UTF-16 cannot be written so: a
// lone surrogate prints as "<U+D800>" (upper-case hex), and a byte of a given PATH that is not
// WTF-8 as "<xNN>"; no Windows name holds "<", so neither form can be mistaken for a name.
namespace PrintedPath {

// The path in the form of the system the program runs on.
QString of(const QByteArray &path);

// A Windows path (WTF-8, see FileTree) as Windows writes it; built on every system, so that it
// can be checked anywhere.
QString windowsForm(const QByteArray &path);

} // namespace PrintedPath
