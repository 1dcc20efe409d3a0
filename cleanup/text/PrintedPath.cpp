/*
 * Turns a path's bytes into text that can be shown and turns such text back into bytes. The form
 * is chosen at compile time: of and from use the escapes made here on Windows and those of
 * SafeText elsewhere. In the Windows form a code point that must be escaped, or an encoded
 * surrogate, becomes "<U+XXXX>", and a byte that fits no sequence becomes "<xNN>". The reader
 * matches the writer's letter case and zero padding, so the two must change together.
 */
#include "cleanup/text/PrintedPath.h"

#include "cleanup/text/SafeText.h"
#include "cleanup/text/Utf8Sequence.h"

#include <algorithm>
#include <utility>

namespace PrintedPath {

namespace {

// The code point of the surrogate that WTF-8 encodes at bytes[at] (0xED 0xA0-0xBF 0x80-0xBF),
// or 0 when there is none.
char16_t surrogateAt(const QByteArray &bytes, qsizetype at)
{
    if (at + 2 >= bytes.size())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    const auto third = static_cast<unsigned char>(bytes[at + 2]);
    if (lead != 0xED || (second & 0xE0) != 0xA0 || (third & 0xC0) != 0x80)
        return 0;
    // The second and third bytes carry six bits each: ED A0 80 gives 0xD000 | 0x800 | 0 = 0xD800.
    // No match yields 0, which leaves 0 free to mean none.
    return char16_t(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
}

// Pads to at least four digits and lets longer values grow: 0xA gives "<U+000A>", 0x1F600 gives
// "<U+1F600>".
QString codePointEscape(char32_t codePoint)
{
    return QStringLiteral("<U+%1>").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}

// A surrogate is carried as WTF-8 encodes it, like any other code point.
QByteArray wtf8Of(char32_t codePoint)
{
    QByteArray bytes;
    if (codePoint < 0x80) {
        bytes += char(codePoint);
    } else if (codePoint < 0x800) {
        bytes += char(0xC0 | (codePoint >> 6));
    } else if (codePoint < 0x10000) {
        bytes += char(0xE0 | (codePoint >> 12));
        bytes += char(0x80 | ((codePoint >> 6) & 0x3F));
    } else {
        bytes += char(0xF0 | (codePoint >> 18));
        bytes += char(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += char(0x80 | ((codePoint >> 6) & 0x3F));
    }
    // Every sequence longer than one byte ends with the low six bits: U+20AC gets E2 82 above and
    // AC here.
    if (codePoint >= 0x80)
        bytes += char(0x80 | (codePoint & 0x3F));
    return bytes;
}

// Digits 0-9 and letters from firstLetter to the sixth after it.
bool areHexDigits(const QString &digits, char16_t firstLetter)
{
    // Needed beside toUInt, which also takes surrounding spaces. An empty string passes, so
    // callers check the length themselves.
    return std::all_of(digits.begin(), digits.end(), [firstLetter](QChar digit) {
        return (digit >= u'0' && digit <= u'9') ||
               (digit >= firstLetter && digit.unicode() < firstLetter + 6);
    });
}

// The escape at text[at] ("<U+XXXX>" or "<xNN>") as the bytes it stands for, and its length;
// nothing when there is no escape of ours.
std::optional<std::pair<QByteArray, qsizetype>> escapeAt(const QString &text, qsizetype at)
{
    const qsizetype end = text.indexOf(u'>', at);
    if (end < 0)
        return std::nullopt;
    const QString inside = text.mid(at + 1, end - at - 1);
    const qsizetype length = end - at + 1;
    if (inside.startsWith(QLatin1String("U+"))) {
        const QString digits = inside.mid(2);
        const uint codePoint = digits.toUInt(nullptr, 16);
        // The padding must be that of codePointEscape: "<U+0041>" is read, but "<U+041>" and
        // "<U+00041>" stay plain text.
        if (!areHexDigits(digits, u'A') || digits.size() < 4 ||
            (digits.size() > 4 && digits.startsWith(u'0')) || codePoint > 0x10FFFF)
            return std::nullopt;
        return std::pair(wtf8Of(codePoint), length);
    }
    const QString digits = inside.mid(1);
    if (!inside.startsWith(u'x') || digits.size() != 2 || !areHexDigits(digits, u'a'))
        return std::nullopt;
    return std::pair(QByteArray(1, char(digits.toUInt(nullptr, 16))), length);
}

} // namespace

QString windowsForm(const QByteArray &path)
{
    QString text;
    text.reserve(path.size());
    for (qsizetype at = 0; at < path.size();) {
        char32_t codePoint = 0;
        const int length = Utf8Sequence::at(path.constData(), std::size_t(path.size()),
                                            std::size_t(at), codePoint);
        if (length > 0) {
            if (SafeText::mustBeEscaped(codePoint))
                text += codePointEscape(codePoint);
            else
                text += QChar::fromUcs4(codePoint);
            at += length;
        } else if (const char16_t surrogate = surrogateAt(path, at)) {
            text += codePointEscape(surrogate);
            at += 3;
        } else {
            // Consumes a single byte, so decoding is tried afresh at the next one: FF followed by
            // "a" gives "<xff>a".
            text += QStringLiteral("<x%1>").arg(static_cast<unsigned char>(path[at]), 2, 16,
                                                QLatin1Char('0'));
            ++at;
        }
    }
    return text;
}

QByteArray fromWindowsForm(const QString &text)
{
    QByteArray path;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype escape = text.indexOf(u'<', at);
        path += text.mid(at, (escape < 0 ? text.size() : escape) - at).toUtf8();
        if (escape < 0)
            break;
        if (const auto bytes = escapeAt(text, escape)) {
            path += bytes->first;
            // In "a<U+000A>b" the escape starts at 1 and is 8 long, so reading goes on at 9, the
            // "b".
            at = escape + bytes->second;
        } else {
            // Copies just the "<", as a real escape may follow at once: "<<x80>" gives "<" and the
            // byte 80.
            path += '<';
            at = escape + 1;
        }
    }
    return path;
}

QString of(const QByteArray &path)
{
#ifdef Q_OS_WIN
    return windowsForm(path);
#else
    return SafeText::escaped(path);
#endif
}

std::optional<QByteArray> from(const QString &text)
{
#ifdef Q_OS_WIN
    // This branch has a value for any text, since what is no escape is taken literally.
    return fromWindowsForm(text);
#else
    return SafeText::unescaped(text);
#endif
}

} // namespace PrintedPath
