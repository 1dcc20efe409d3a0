#include "platform/Terminal.h"
#include "platform/windows/ConsoleDevice.h"

#include <QTextStream>
#include <QtTest>

#include <windows.h>

// A Windows console gets the program's text as UTF-16. Wine gives a test no console, so the
// device writes through a writer of the test's own; what the system chooses is checked on the
// test's own redirected streams.
class tst_TerminalWindows : public QObject
{
    Q_OBJECT

private slots:
    void consoleGetsTheExactCharactersAsUtf16()
    {
        std::u16string shown;
        ConsoleDevice console([&](const char16_t *text, qsizetype length) {
            shown.append(text, std::size_t(length));
            return true;
        });
        const QByteArray utf8 = QStringLiteral("T:\\Caf\u00e9\\\U0001F600.txt\n").toUtf8();
        const qsizetype cut = utf8.indexOf("\xf0") + 2; // within the emoji's four bytes
        QCOMPARE(console.write(utf8.left(cut)), cut);
        QCOMPARE(console.write(utf8.mid(cut)), utf8.size() - cut);
        QCOMPARE(QString::fromStdU16String(shown),
                 QStringLiteral("T:\\Caf\u00e9\\\U0001F600.txt\n"));
    }

    void consoleThatRefusesIsAWriteError()
    {
        ConsoleDevice console([](const char16_t *, qsizetype) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        });
        QTextStream stream(&console);
        stream << "text" << Qt::flush;
        QCOMPARE(stream.status(), QTextStream::WriteFailed);
        QVERIFY(!console.errorString().isEmpty());
    }

    // CTest reads a test's output through a pipe, where the UTF-8 goes out as it is.
    void redirectedStreamsKeepUtf8()
    {
        QVERIFY(!Terminal::consoleDevice(Terminal::Stream::Output));
    }
};

QTEST_GUILESS_MAIN(tst_TerminalWindows)
#include "tst_terminal_windows.moc"
