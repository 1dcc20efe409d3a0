/*
 * Turns a path's bytes into printable text: of() picks the platform's form, and windowsForm()
 * walks the bytes, trying a UTF-8 character, then a lone surrogate, then a single byte, so each
 * step moves on and nothing is dropped.
 */
#include "cli/PrintedPath.h"

#include "cleanup/text/SafeText.h"
#include "cleanup/text/Utf8Sequence.h"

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
    // ED A0 80 gives 0xD000 | (0x20 << 6) | 0 = 0xD800, and ED BF BF gives 0xDFFF.
    return char16_t(0xD000 | ((second & 0x3F) << 6) | (third & 0x3F));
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
            text += QChar::fromUcs4(codePoint);
            at += length;
        } else if (const char16_t surrogate = surrogateAt(path, at)) {
            // toUpper() raises the hex digits, which arg() writes in lower case.
            text += QStringLiteral("<U+%1>").arg(uint(surrogate), 4, 16).toUpper();
            at += 3;
        } else {
            // Only this byte is consumed, so reading resumes at the next one; FF prints as
            // "<xff>".
            text += QStringLiteral("<x%1>").arg(static_cast<unsigned char>(path[at]), 2, 16,
                                                QLatin1Char('0'));
            ++at;
        }
    }
    return text;
}

QString of(const QByteArray &path)
{
#ifdef Q_OS_WIN
    return windowsForm(path);
#else
    return SafeText::escaped(path);
#endif
}

} // namespace PrintedPath
