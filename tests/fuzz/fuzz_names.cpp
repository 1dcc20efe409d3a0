// Names, any bytes, as brisklo-clean prints them: the printed form never holds a control
// character, and reading its escapes back gives the name's exact bytes, so two names never print
// alike. A Windows name, any UTF-16 including lone surrogates, travels as WTF-8 and through the
// same printed form back to the same UTF-16. Printed as Windows writes it, a Windows name that
// holds no "<" (which none can) reads back as the same UTF-16 and is valid text.
#include "FuzzCheck.h"

#include "cleanup/text/PrintedPath.h"
#include "cleanup/text/SafeText.h"
#include "platform/windows/WideText.h"

#include <optional>

namespace {

std::optional<char> hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return char(c.unicode() - u'0');
    if (c >= u'a' && c <= u'f')
        return char(c.unicode() - u'a' + 10);
    return std::nullopt;
}

// The bytes a printed name stands for; nothing when the text is not one the escaping makes.
std::optional<QByteArray> unescaped(const QString &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
            bytes += text.mid(i, length).toUtf8();
            i += length - 1;
            continue;
        }
        const QChar kind = i + 1 < text.size() ? text[i + 1] : QChar();
        if (kind == u'\\' || kind == u'n' || kind == u't') {
            bytes += kind == u'\\' ? '\\' : kind == u'n' ? '\n' : '\t';
            i += 1;
        } else if (kind == u'x' && i + 3 < text.size() && hexDigit(text[i + 2]) &&
                   hexDigit(text[i + 3])) {
            bytes += char(*hexDigit(text[i + 2]) << 4 | *hexDigit(text[i + 3]));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

bool holdsControl(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f))
            return true;
    }
    return false;
}

void checkPrinted(const QByteArray &name)
{
    const QString printed = SafeText::escaped(name);
    fuzzCheck(!holdsControl(printed), "no control character is printed");
    fuzzCheck(unescaped(printed) == name, "the printed form reads back as the name's bytes");
}

// The UTF-16 that a path's Windows form stands for: its characters, and "<U+XXXX>" (four or
// more digits) a code point.
std::optional<std::wstring> fromWindowsForm(const QString &text)
{
    std::wstring units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'<') {
            units += wchar_t(text[i].unicode());
            continue;
        }
        const qsizetype end = text.indexOf(u'>', i);
        const QString digits = text.mid(i + 3, end - i - 3);
        bool isNumber = false;
        const uint codePoint = digits.toUInt(&isNumber, 16);
        if (end < 0 || text.mid(i, 3) != QLatin1String("<U+") || !isNumber || digits.size() < 4 ||
            digits != digits.toUpper())
            return std::nullopt;
        if (codePoint > 0xFFFF) {
            units += wchar_t(0xD800 + ((codePoint - 0x10000) >> 10));
            units += wchar_t(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
        } else {
            units += wchar_t(codePoint);
        }
        i = end;
    }
    return units;
}

void checkWindowsForm(const std::wstring &windowsName, const QByteArray &carried)
{
    if (windowsName.find(L'<') != std::wstring::npos)
        return;
    const QString printed = PrintedPath::windowsForm(carried);
    fuzzCheck(fromWindowsForm(printed) == windowsName, "the Windows form reads back as the name");
    fuzzCheck(PrintedPath::fromWindowsForm(printed) == carried,
              "the program reads the Windows form back as the name");
    fuzzCheck(printed.isValidUtf16(), "the Windows form is valid text");
    fuzzCheck(!holdsControl(printed), "no control character is printed");
}

} // namespace

// The input: a name's bytes; read in pairs, the same bytes are a Windows name's UTF-16 units.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray name = fuzzBytes(data, size);
    checkPrinted(name);

    std::wstring windowsName;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        windowsName += wchar_t(data[i] | data[i + 1] << 8);
    const QByteArray carried = wtf8FromWide(windowsName);
    fuzzCheck(wideFromWtf8(carried) == windowsName, "a Windows name comes back from WTF-8");
    checkPrinted(carried);
    checkWindowsForm(windowsName, carried);

    // Bytes no Windows name gives still become UTF-16 units, never anything larger.
    for (const wchar_t unit : wideFromWtf8(name))
        fuzzCheck(unit >= 0 && unit <= 0xFFFF, "WTF-8 decodes to UTF-16 units");
    return 0;
}
