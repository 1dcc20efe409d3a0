#include "cleanup/FormatSize.h"

#include <QtTest>

class tst_FormatSize : public QObject
{
    Q_OBJECT

private slots:
    void formatsAtUnitBorders_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0.00 Bytes";
        QTest::newRow("bytes") << qint64(500) << "500.00 Bytes";
        QTest::newRow("last byte count") << qint64(1023) << "1023.00 Bytes";
        QTest::newRow("one kilobyte") << qint64(1024) << "1.00 Kb";
        QTest::newRow("fraction") << qint64(1536) << "1.50 Kb";
        QTest::newRow("kilobytes up to 1000") << qint64(1024000) << "1000.00 Kb";
        QTest::newRow("past 1000 goes up") << qint64(1024001) << "0.98 Mb";
        QTest::newRow("one megabyte") << qint64(1048576) << "1.00 Mb";
        QTest::newRow("gigabytes") << qint64(7516192768) << "7.00 Gb";
        QTest::newRow("terabytes") << (qint64(3) << 40) << "3.00 Tb";
        QTest::newRow("petabytes") << (qint64(2) << 50) << "2.00 Pb";
        QTest::newRow("exabytes") << (qint64(3) << 60) << "3.00 Eb";
        QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << "8.00 Eb";
        QTest::newRow("negative counts as bytes") << qint64(-5) << "-5.00 Bytes";
    }
    void formatsAtUnitBorders()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FormatSize(bytes), text);
    }
};

QTEST_GUILESS_MAIN(tst_FormatSize)
#include "tst_formatsize.moc"
