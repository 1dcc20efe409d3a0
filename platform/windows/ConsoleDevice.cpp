/*
 * Decodes the UTF-8 bytes written to it and passes the text to a writer function, which for a real
 * console calls WriteConsoleW until all of it is out. The decoder keeps its state from one write
 * to the next.
 */
#include "platform/windows/ConsoleDevice.h"

#include <windows.h>

ConsoleDevice::ConsoleDevice(Writer writer, QObject *parent)
    : QIODevice(parent)
    , writer(std::move(writer))
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

std::unique_ptr<ConsoleDevice> ConsoleDevice::forHandle(void *handle)
{
    DWORD mode = 0;
    if (!GetConsoleMode(handle, &mode))
        return nullptr;
    return std::make_unique<ConsoleDevice>([handle](const char16_t *text, qsizetype length) {
        // Taken in full, 40000 units go out as 16384, 16384 and 7232.
        while (length > 0) {
            // WriteConsoleW takes a DWORD count and may write less than asked.
            const DWORD chunk = DWORD(std::min<qsizetype>(length, 0x4000));
            DWORD written = 0;
            if (!WriteConsoleW(handle, text, chunk, &written, nullptr) || written == 0)
                return false;
            text += written;
            length -= written;
        }
        return true;
    });
}

qint64 ConsoleDevice::writeData(const char *data, qint64 length)
{
    const QString text = decoder.decode(QByteArrayView(data, length));
    if (!writer(reinterpret_cast<const char16_t *>(text.utf16()), text.size())) {
        setErrorString(qt_error_string(int(GetLastError())));
        return -1;
    }
    // All bytes count as written, even when the decoder still holds the start of a cut character.
    return length;
}
