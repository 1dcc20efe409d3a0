/*
 * Checks the texts that byte counts turn into. FormatSize has one fixed form in powers of 1024,
 * while DisplaySize and RoundedSize also take a locale, and a row's flag picks between them. Qt
 * Test runs each test once per row of its _data table, and the columns are fetched by name, so
 * names and types must agree in both.
 */
#include "cleanup/text/FormatSize.h"

#include <QtTest>

class tst_FormatSize : public QObject
{
    Q_OBJECT

private slots:
    void formatsAtUnitBorders_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // The cast matters: a plain 0 is an int, which does not match the qint64 column.
        QTest::newRow("zero") << qint64(0) << "0.00 Bytes";
        QTest::newRow("bytes") << qint64(500) << "500.00 Bytes";
        // Bytes go on up to 1023, although the larger units give way just above 1000.
        QTest::newRow("last byte count") << qint64(1023) << "1023.00 Bytes";
        QTest::newRow("one kilobyte") << qint64(1024) << "1.00 Kb";
        QTest::newRow("fraction") << qint64(1536) << "1.50 Kb";
        // 1024000 / 1024 is exactly 1000 and keeps its unit. One byte more moves up: 1024001 /
        // 1048576 is about 0.977, shown as 0.98 Mb.
        QTest::newRow("kilobytes up to 1000") << qint64(1024000) << "1000.00 Kb";
        QTest::newRow("past 1000 goes up") << qint64(1024001) << "0.98 Mb";
        QTest::newRow("one megabyte") << qint64(1048576) << "1.00 Mb";
        QTest::newRow("gigabytes") << qint64(7516192768) << "7.00 Gb";
        // Without the parentheses the shift would be read as one more value streamed into the row.
        QTest::newRow("terabytes") << (qint64(3) << 40) << "3.00 Tb";
        QTest::newRow("petabytes") << (qint64(2) << 50) << "2.00 Pb";
        QTest::newRow("exabytes") << (qint64(3) << 60) << "3.00 Eb";
        // 2^63 - 1 bytes over 2^60 is just under 8 and rounds to 8.00.
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << "8.00 Eb";
        QTest::newRow("negative counts as bytes") << qint64(-5) << "-5.00 Bytes";
    }
    void formatsAtUnitBorders()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FormatSize(bytes), text);
    }

    // The English report keeps its own units; a translated one writes sizes as the system's
    // file manager does: GNOME Files in powers of 1000, Explorer in powers of 1024 named "KB".
    void displaysSizesAsTheFileManager_data()
    {
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("linux");
        QTest::addColumn<QString>("windows");
        QTest::newRow("English") << true << "en_US" << qint64(1536) << "1.50 Kb"
                                 << "1.50 Kb";
        QTest::newRow("British English") << true << "en_GB" << qint64(1024001) << "0.98 Mb"
                                         << "0.98 Mb";
        QTest::newRow("no locale") << true << "C" << qint64(500) << "500.00 Bytes"
                                   << "500.00 Bytes";
        QTest::newRow("no translation: English texts, English units")
            << true << "it_IT" << qint64(1536) << "1.50 Kb"
            << "1.50 Kb";
        QTest::newRow("German bytes") << true << "de_DE" << qint64(500) << "500 Bytes"
                                      << "500 Bytes";
        // 1536 / 1000 = 1.536 gives 1,54, and 1536 / 1024 gives 1,50; the decimal comma comes with
        // the language.
        QTest::newRow("German kilobytes") << true << "de_DE" << qint64(1536) << "1,54 kB"
                                          << "1,50 KB";
        QTest::newRow("German gigabytes") << true << "de_DE" << qint64(7516192768) << "7,52 GB"
                                          << "7,00 GB";
        QTest::newRow("French") << true << "fr_FR" << qint64(1536) << "1,54 ko"
                                << "1,50 Ko";
        // 1500000 / 1048576 is about 1.43.
        QTest::newRow("Spanish") << true << "es_ES" << qint64(1500000) << "1,50 MB"
                                 << "1,43 MB";
        // Every other window rounds as the file manager in every language, in English where
        // the program is not translated.
        QTest::newRow("English, other windows") << false << "en_US" << qint64(100) << "100 bytes"
                                                << "100 bytes";
        QTest::newRow("no translation, other windows")
            << false << "it_IT" << qint64(1536) << "1.54 kB"
            << "1.50 KB";
        QTest::newRow("German, other windows") << false << "de_DE" << qint64(100) << "100 Bytes"
                                               << "100 Bytes";
    }
    void displaysSizesAsTheFileManager()
    {
        QFETCH(bool, report);
        QFETCH(QString, locale);
        QFETCH(qint64, bytes);
        QFETCH(QString, linux);
        QFETCH(QString, windows);
        // Each row holds the texts of both systems, and the one running the test picks its column.
        const bool onWindows = QSysInfo::productType() == QLatin1String("windows");
        // For 1536 bytes in it_IT, DisplaySize gives "1.50 Kb", but RoundedSize "1.54 kB", or
        // "1.50 KB" on Windows.
        const QString shown =
            report ? DisplaySize(bytes, QLocale(locale)) : RoundedSize(bytes, QLocale(locale));
        QCOMPARE(shown, onWindows ? windows : linux);
    }
};

QTEST_GUILESS_MAIN(tst_FormatSize)
#include "tst_formatsize.moc"
