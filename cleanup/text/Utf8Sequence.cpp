/*
 * Decodes one UTF-8 sequence: the lead byte sets the length and the smallest code point allowed,
 * the following bytes add six bits each, and the result is then checked. The caller must pass at
 * below size, and use codePoint only when the length is not 0.
 */
#include "cleanup/text/Utf8Sequence.h"

namespace Utf8Sequence {

int at(const char *bytes, std::size_t size, std::size_t at, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) {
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
        return 0;
    }
    if (at + std::size_t(length) > size)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(at + i) & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // The bytes c0 af decode to 0x2f, below the two-byte minimum 0x80, so they are refused.
    if (codePoint < minimum || codePoint > 0x10ffff || surrogate)
        return 0;
    return length;
}

} // namespace Utf8Sequence
