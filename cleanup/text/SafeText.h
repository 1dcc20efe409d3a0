#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Names and device texts made safe to print: nothing reaches a terminal as a control sequence,
// a line never holds more than one path, and two different byte strings never print alike.
namespace SafeText {

// Characters that would change what a terminal shows without showing themselves: controls,
// and the invisible or reordering ones (format characters such as U+200B, U+FEFF and the bidi
// controls, and the line and paragraph separators).
bool mustBeEscaped(char32_t codePoint);

// Valid UTF-8 stays as it is, except that a backslash becomes "\\", a line feed "\n", a tab
// "\t", and every byte of any other control character, of an invisible or reordering character
// (format characters such as U+200B, U+FEFF, U+202E; U+2028 and U+2029), and every byte that is
// not part of valid UTF-8 "\xNN" (lower-case hex).
QString escaped(const QByteArray &bytes);
QString escaped(const QString &text);

// The bytes that escaped() was given; nothing when the text holds an escape it never writes.
std::optional<QByteArray> unescaped(const QString &text);

} // namespace SafeText
