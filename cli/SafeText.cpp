/*
 * Makes bytes printable without loss: valid UTF-8 passes through, while control characters,
 * backslashes and invalid bytes become escapes. escaped() steps through the input by the length
 * sequenceLength() reports, where 0 means one bad byte.
 */
#include "cli/SafeText.h"

namespace {

// The length of the valid UTF-8 sequence at bytes[at], or 0 when there is none.
int sequenceLength(const QByteArray &bytes, qsizetype at, char32_t &codePoint)
{
    const auto byte = [&](qsizetype i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = byte(at);
    int length;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xe0) == 0xc0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        // A continuation byte (0x80-0xBF) or 0xF8 and above cannot begin a sequence.
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 0x03 and becomes (0x03 << 6) |
        // 0x29 = 0xE9.
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // minimum refuses overlong forms: C0 AF decodes to 0x2F, below 0x80.
    if (codePoint < minimum || codePoint > 0x10ffff || surrogate)
        return 0;
    return length;
}

bool isControl(char32_t codePoint)
{
    return codePoint < 0x20 || (codePoint >= 0x7f && codePoint <= 0x9f);
}

// Writes each byte of a character, so U+0085 shows as \xc2\x85.
void appendHex(QString &text, const QByteArray &bytes, qsizetype at, int count)
{
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[at + i]), 2, 16,
                                            QLatin1Char('0'));
}

} // namespace

namespace SafeText {

QString escaped(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const int length = sequenceLength(bytes, at, codePoint);
        if (length == 0) {
            // One byte only, since the next may begin a valid character.
            appendHex(text, bytes, at, 1);
            ++at;
            continue;
        }
        // Doubled, so that a backslash in a name cannot be read as the start of an escape.
        if (codePoint == '\\')
            text += QLatin1String("\\\\");
        else if (codePoint == '\n')
            text += QLatin1String("\\n");
        else if (codePoint == '\t')
            text += QLatin1String("\\t");
        else if (isControl(codePoint))
            appendHex(text, bytes, at, length);
        else
            text += QStringView(QChar::fromUcs4(codePoint)); // fromUtf8 would drop a U+FEFF
        at += length;
    }
    return text;
}

QString escaped(const QString &text)
{
    return escaped(text.toUtf8());
}

} // namespace SafeText
