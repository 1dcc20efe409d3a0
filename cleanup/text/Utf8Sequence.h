#pragma once

#include <cstddef>

// Strict UTF-8, one sequence at a time: an overlong form, a surrogate, a code point past
// U+10FFFF or a sequence cut short is no text, so every byte string reads one way only.
namespace Utf8Sequence {

// The length in bytes of the valid sequence that starts at bytes[at], with its code point;
// 0 when the byte there starts none.
int at(const char *bytes, std::size_t size, std::size_t at, char32_t &codePoint);

} // namespace Utf8Sequence
