#pragma once

#include <QIODevice>
#include <QStringDecoder>

#include <functional>
#include <memory>

// Text for a Windows console. The bytes written to it are UTF-8, which the console would show
// through its code page (437, 850, ...) as other characters; they are decoded and handed to the
// console as UTF-16 (WriteConsoleW), so "Café" and "😀" show as they are. A character cut
// between two writes is decoded once its rest arrives.
class ConsoleDevice : public QIODevice
{
public:
    // Writes all of the UTF-16 text to the console, false when it cannot (the reason in
    // GetLastError()). A test gives its own.
    using Writer = std::function<bool(const char16_t *text, qsizetype length)>;

    explicit ConsoleDevice(Writer writer, QObject *parent = nullptr);

    // A device for the console behind handle (STD_OUTPUT_HANDLE's, STD_ERROR_HANDLE's), or
    // nullptr when the handle is no console: a file or a pipe takes the UTF-8 as it is.
    static std::unique_ptr<ConsoleDevice> forHandle(void *handle);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override;

private:
    Writer writer;
    QStringDecoder decoder{QStringDecoder::Utf8};
};
