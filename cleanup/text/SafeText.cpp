/*
 * Turns raw bytes into printable text and back. Going out, escaped() walks the bytes one UTF-8
 * sequence at a time through Utf8Sequence::at and writes an escape wherever the sequence is
 * invalid or mustBeEscaped() refuses its character. Coming back, unescaped() needs no decoding,
 * since each escape stands for whole bytes. Both directions must agree on the escapes: one added
 * to escaped() needs its branch in unescaped().
 */
#include "cleanup/text/SafeText.h"

#include "cleanup/text/Utf8Sequence.h"

namespace {

void appendHex(QString &text, const QByteArray &bytes, qsizetype at, int count)
{
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[at + i]), 2, 16,
                                            QLatin1Char('0'));
}

int hexValue(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

} // namespace

namespace SafeText {

bool mustBeEscaped(char32_t codePoint)
{
    if (codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f))
        return true;
    switch (QChar::category(codePoint)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString escaped(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = Utf8Sequence::at(bytes.constData(), std::size_t(bytes.size()),
                                            std::size_t(at), codePoint);
        // Only one byte is given up, so a valid sequence right after a stray byte is still read:
        // ff 41 gives "\xff" and then "A".
        if (length == 0) {
            appendHex(text, bytes, at, 1);
            ++at;
            continue;
        }
        // Doubling keeps a backslash followed by "n" (printed "\\n") apart from a line feed
        // (printed "\n").
        if (codePoint == '\\')
            text += QLatin1String("\\\\");
        else if (codePoint == '\n')
            text += QLatin1String("\\n");
        else if (codePoint == '\t')
            text += QLatin1String("\\t");
        else if (mustBeEscaped(codePoint))
            appendHex(text, bytes, at, length);
        else
            text += QChar::fromUcs4(codePoint);
        at += length;
    }
    return text;
}

QString escaped(const QString &text)
{
    return escaped(text.toUtf8());
}

std::optional<QByteArray> unescaped(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype at = 0; at < utf8.size(); ++at) {
        if (utf8[at] != '\\') {
            bytes += utf8[at];
            continue;
        }
        // A backslash at the very end gets kind '\0', which matches no branch, so the text is
        // refused.
        const char kind = at + 1 < utf8.size() ? utf8[++at] : '\0';
        if (kind == '\\') {
            bytes += '\\';
        } else if (kind == 'n') {
            bytes += '\n';
        } else if (kind == 't') {
            // Here at stands on the "x", so both digits must lie within the text: "\x1b" gives 1 *
            // 16 + 11 = 27.
            bytes += '\t';
        } else if (kind == 'x' && at + 2 < utf8.size() && hexValue(utf8[at + 1]) >= 0 &&
                   hexValue(utf8[at + 2]) >= 0) {
            bytes += char(hexValue(utf8[at + 1]) * 16 + hexValue(utf8[at + 2]));
            at += 2;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

} // namespace SafeText
