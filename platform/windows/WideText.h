#pragma once

#include <QByteArray>
#include <string>

// Windows names are UTF-16 that need not be valid (a lone surrogate is a legal name). The
// program carries them as WTF-8: UTF-8 that encodes such a surrogate like any other code
// point, so every name travels as bytes and comes back exactly.
std::wstring wideFromWtf8(const char *bytes, std::size_t length);
std::wstring wideFromWtf8(const QByteArray &bytes);
void appendWtf8(QByteArray &out, const wchar_t *text, std::size_t length);
QByteArray wtf8FromWide(const std::wstring &text);
