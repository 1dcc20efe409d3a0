/*
 * Converts between UTF-16 and WTF-8 in both directions. Decoding takes one sequence per pass,
 * sized by its lead byte, and writes one unit or a surrogate pair; encoding joins a pair into one
 * code point before choosing the byte count. Both directions append to a growing buffer and keep
 * no state between calls.
 */
#include "platform/windows/WideText.h"

namespace {

bool isHighSurrogate(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The number of continuation bytes a lead byte announces; -1 when it is no lead byte.
int continuationCount(unsigned char lead)
{
    if (lead < 0x80)
        return 0;
    // C0 and C1 are left out: they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 1;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 2;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 3;
    return -1;
}

} // namespace

std::wstring wideFromWtf8(const char *bytes, std::size_t length)
{
    std::wstring text;
    // Enough for the whole result: no sequence gives more units than it has bytes.
    text.reserve(length);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes);
    for (std::size_t i = 0; i < length;) {
        const int count = continuationCount(in[i]);
        char32_t point = 0xFFFD; // bytes that are not WTF-8 (none made by this program)
        std::size_t used = 1;
        // The last continuation byte must lie inside the input, so a sequence cut off at the end
        // becomes U+FFFD.
        if (count >= 0 && i + std::size_t(count) < length) {
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
            // continuation bytes. E2 82 AC starts as 2 and ends as 0x20AC.
            point = count == 0 ? in[i] : in[i] & (0x3F >> count);
            bool valid = true;
            for (int k = 1; k <= count; ++k) {
                valid = valid && (in[i + k] & 0xC0) == 0x80;
                point = (point << 6) | (in[i + k] & 0x3F);
            }
            // After a bad sequence only its lead byte is skipped, so a valid character right
            // behind it is still decoded.
            if (valid)
                used = std::size_t(count) + 1;
            else
                point = 0xFFFD;
        }
        i += used;
        // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
        if (point >= 0x10000) {
            point -= 0x10000;
            text += wchar_t(0xD800 + (point >> 10));
            text += wchar_t(0xDC00 + (point & 0x3FF));
        } else {
            text += wchar_t(point);
        }
    }
    return text;
}

std::wstring wideFromWtf8(const QByteArray &bytes)
{
    return wideFromWtf8(bytes.constData(), std::size_t(bytes.size()));
}

void appendWtf8(QByteArray &out, const wchar_t *text, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
        char32_t point = char16_t(text[i]);
        // Only a high surrogate directly followed by a low one is joined, and the increment
        // consumes the second unit. A lone one falls through to the three-byte form: D800 becomes
        // ED A0 80.
        if (isHighSurrogate(point) && i + 1 < length && isLowSurrogate(char16_t(text[i + 1])))
            point = 0x10000 + ((point - 0xD800) << 10) + (char16_t(text[++i]) - 0xDC00);
        if (point < 0x80) {
            out += char(point);
        } else if (point < 0x800) {
            out += char(0xC0 | (point >> 6));
            out += char(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            out += char(0xE0 | (point >> 12));
            out += char(0x80 | ((point >> 6) & 0x3F));
            out += char(0x80 | (point & 0x3F));
        } else {
            out += char(0xF0 | (point >> 18));
            out += char(0x80 | ((point >> 12) & 0x3F));
            out += char(0x80 | ((point >> 6) & 0x3F));
            out += char(0x80 | (point & 0x3F));
        }
    }
}

QByteArray wtf8FromWide(const std::wstring &text)
{
    QByteArray out;
    appendWtf8(out, text.data(), text.size());
    return out;
}
