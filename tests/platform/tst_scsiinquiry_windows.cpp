/*
 * Tests both halves of an INQUIRY exchange without a device: the request that prepareInquiry
 * builds, and the bytes that inquiryAnswer reads back. In between, deliver plays the driver by
 * filling the buffer and the transferred length. It must run after prepareInquiry, which sets both
 * itself.
 */
#include "platform/windows/ScsiInquiry.h"

#include <QtTest>

// The INQUIRY exchange of drive discovery. Wine has no storage pass-through, so the answers
// are ones captured from USB sticks.
class tst_ScsiInquiry : public QObject
{
    Q_OBJECT

    // A 36-byte standard answer: removable direct-access device "SanDisk Cruzer Blade 1.00".
    static QByteArray stickAnswer()
    {
        QByteArray answer = QByteArray::fromHex("0080060201000000");
        answer += "SanDisk Cruzer Blade    1.00";
        return answer;
    }

    // The reported length is separate from the answer's size, so a row can claim more bytes than
    // were copied. The copy has no bounds check: an answer must fit in request.data.
    static void deliver(InquiryRequest &request, const QByteArray &answer, ULONG reported)
    {
        std::memcpy(request.data, answer.constData(), std::size_t(answer.size()));
        request.header.DataTransferLength = reported;
    }

private slots:
    void requestAsksForStandardData()
    {
        InquiryRequest request;
        // Filled with junk first, so that a field prepareInquiry leaves unset cannot pass by
        // happening to be zero.
        std::memset(&request, 0xAB, sizeof request);
        prepareInquiry(request);
        const SCSI_PASS_THROUGH_DIRECT &header = request.header;
        QCOMPARE(header.Length, USHORT(sizeof(SCSI_PASS_THROUGH_DIRECT)));
        QCOMPARE(header.CdbLength, UCHAR(6));
        // 0x12 is the INQUIRY opcode; bytes 3 and 4 hold the allocation length, 0x0060, which is
        // 96 bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(header.Cdb), 6),
                 QByteArray::fromHex("120000006000"));
        QCOMPARE(header.DataIn, UCHAR(SCSI_IOCTL_DATA_IN));
        QCOMPARE(header.DataBuffer, static_cast<void *>(request.data));
        QCOMPARE(header.DataTransferLength, ULONG(sizeof request.data));
        // Sense data is located by an offset from the start of the request, not by a pointer as
        // DataBuffer is.
        QCOMPARE(reinterpret_cast<const char *>(&request) + header.SenseInfoOffset,
                 reinterpret_cast<const char *>(request.sense));
        QVERIFY(header.SenseInfoLength <= sizeof request.sense);
        QCOMPARE(request.data[0], UCHAR(0)); // the buffer starts empty
    }

    void answerAsDelivered_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ULONG>("reported");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray stick = stickAnswer();
        QTest::newRow("standard 36 bytes") << stick << ULONG(36) << stick;
        QTest::newRow("serial number after the standard fields")
            << stick + "4C530001231116115162" << ULONG(56) << stick + "4C530001231116115162";
        // 20 reported bytes come back as 36, with 16 zeros filling the missing fields.
        QTest::newRow("fewer bytes than the standard fields")
            << stick.left(20) << ULONG(20) << stick.left(20) + QByteArray(16, '\0');
        // A claim of 100000 is cut to 132 bytes: the 36 delivered, then 96 zeros.
        QTest::newRow("more than the buffer claimed")
            << stick << ULONG(100000) << stick + QByteArray(132 - 36, '\0');
    }

    void answerAsDelivered()
    {
        QFETCH(QByteArray, answer);
        QFETCH(ULONG, reported);
        QFETCH(QByteArray, expected);
        InquiryRequest request;
        prepareInquiry(request);
        deliver(request, answer, reported);
        QCOMPARE(inquiryAnswer(request), expected);
    }
};

QTEST_GUILESS_MAIN(tst_ScsiInquiry)
#include "tst_scsiinquiry_windows.moc"
