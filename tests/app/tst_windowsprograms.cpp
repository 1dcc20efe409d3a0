#include "BriskloVersion.h"
#include "tests/common/CommandRun.h"

#include <QXmlStreamReader>
#include <QtTest>

#include <windows.h>

// The two programs as Windows sees them: the application manifest each carries, and what the
// windowed program answers on the command line.
class tst_WindowsPrograms : public QObject
{
    Q_OBJECT

    // The manifest Windows reads when it starts the program (resource 1 of type RT_MANIFEST).
    static QByteArray manifest(const QString &program)
    {
        const HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t *>(program.utf16()),
                                              nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (!module)
            return {};
        QByteArray text;
        if (const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST)) {
            const auto *data =
                static_cast<const char *>(LockResource(LoadResource(module, resource)));
            text = QByteArray(data, int(SizeofResource(module, resource)));
        }
        FreeLibrary(module);
        return text;
    }

    // The manifest's settings: each element's text as "name", each attribute as
    // "element@attribute"; "error" when it is not well-formed XML.
    static QMultiHash<QString, QString> settings(const QByteArray &manifest)
    {
        QMultiHash<QString, QString> found;
        QXmlStreamReader reader(manifest);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QString element = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                found.insert(element + '@' + attribute.name().toString(),
                             attribute.value().toString());
            if (element == QLatin1String("longPathAware") ||
                element == QLatin1String("activeCodePage"))
                found.insert(element, reader.readElementText());
        }
        if (reader.hasError())
            found.insert(QStringLiteral("error"), reader.errorString());
        return found;
    }

private slots:
    void manifestSettings_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        for (const char *program : {BRISKLO_PATH, BRISKLO_CLEAN_PATH}) {
            const QString name = QFileInfo(program).fileName();
            const auto row = [&](const char *setting, const char *value) {
                QTest::addRow("%s %s", qPrintable(name), setting) << program << setting << value;
            };
            row("requestedExecutionLevel@level", "asInvoker");
            row("supportedOS@Id", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"); // Windows 10 and 11
            row("longPathAware", "true");
            row("activeCodePage", "UTF-8");
        }
    }

    void manifestSettings()
    {
        QFETCH(QString, program);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        const QMultiHash<QString, QString> found = settings(manifest(program));
        QCOMPARE(found.value(QStringLiteral("error")), QString());
        QCOMPARE(found.values(setting), QStringList{value});
    }

    // Redirected, the answer goes to the file or pipe; in a console it goes to the console of
    // the program that started it.
    void windowedProgramAnswersVersion()
    {
        const CommandRun run = runCommand(QStringLiteral(BRISKLO_PATH), {"--version"});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("brisklo %1\n").arg(BriskloVersion));
    }
};

QTEST_GUILESS_MAIN(tst_WindowsPrograms)
#include "tst_windowsprograms.moc"
