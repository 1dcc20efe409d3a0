/*
 * Feeds made-up device answers to a DeviceIdentifier and compares the identity it returns for each
 * drive letter. A test builds raw descriptor and INQUIRY bytes, stores them by letter in a
 * TableAnswers and passes that with a time-out to the identifier, whose result must match in data,
 * connection and label. The table also records descriptor and pass-through questions, so the tests
 * can check what was asked and how often. A promise held by the test class keeps one device
 * hanging, and it has to be fulfilled before that question can return.
 */
#include "platform/windows/DeviceIdentifier.h"

#include <QtTest>

#include <windows.h>

#include <winioctl.h>

#include <cstddef>
#include <future>
#include <mutex>
#include <optional>

using RemovableDrives::Connection;

namespace {

// A storage device descriptor as a disk driver fills it: the fixed part, then the strings.
QByteArray descriptor(STORAGE_BUS_TYPE bus, const QByteArray &vendor, const QByteArray &product,
                      const QByteArray &revision, bool removable = true)
{
    STORAGE_DEVICE_DESCRIPTOR header{};
    header.Version = sizeof header;
    header.RemovableMedia = removable;
    header.BusType = bus;
    QByteArray strings;
    const auto place = [&strings](const QByteArray &text) -> DWORD {
        // A null text leaves its offset at 0, which stands for a string the device doesn't give. A
        // text of blanks is still placed and gets a real offset.
        if (text.isNull())
            return 0;
        // Offsets count from the start of the descriptor, not from the strings. With the 40-byte
        // header, "SanDisk" lands at 40, "Cruzer Blade" at 48 and "1.00" at 61, for a total size
        // of 66.
        const DWORD offset = DWORD(sizeof header + std::size_t(strings.size()));
        strings += text + '\0';
        return offset;
    };
    // Calls to place append, so their order is the order in the data. The revision has to stay
    // last, because one row cuts off the final byte to take away its terminator.
    header.VendorIdOffset = place(vendor);
    header.ProductIdOffset = place(product);
    header.ProductRevisionOffset = place(revision);
    header.Size = DWORD(sizeof header + std::size_t(strings.size()));
    return QByteArray(reinterpret_cast<const char *>(&header), sizeof header) + strings;
}

// INQUIRY data as a USB stick gives it: removable direct-access device.
QByteArray inquiryData(const QByteArray &vendor, const QByteArray &product,
                       const QByteArray &revision)
{
    // Byte 1 is 0x80, the removable bit. Short texts are padded with blanks to 8, 16 and 4 bytes,
    // but leftJustified doesn't cut long ones, so a caller has to pass text that fits or the later
    // fields shift.
    return QByteArray::fromHex("0080000000000000") + vendor.leftJustified(8, ' ') +
           product.leftJustified(16, ' ') + revision.leftJustified(4, ' ');
}

// Devices that answer from a table, one that hangs until it is let go, and a record of what
// was asked.
class TableAnswers : public DeviceAnswers
{
public:
    // Fill both tables before identifying: the lookups don't take the mutex. A letter without an
    // entry answers with empty bytes.
    std::map<wchar_t, QByteArray> descriptors;
    std::map<wchar_t, QByteArray> inquiries;
    wchar_t hangingLetter = 0;
    std::shared_future<void> letGo;

    QByteArray storageDescriptor(wchar_t letter) override
    {
        // Recorded before the wait, so a question that hangs is already counted. The lock is
        // released by then too, or asked() would block for as long as the device hangs.
        record(letter, "descriptor");
        if (letter == hangingLetter)
            letGo.wait();
        return descriptors[letter];
    }
    QByteArray passThroughInquiry(wchar_t letter) override
    {
        record(letter, "inquiry");
        return inquiries[letter];
    }
    QString volumeLabel(wchar_t letter) override
    {
        return QStringLiteral("LABEL %1").arg(QChar(letter));
    }

    int asked(wchar_t letter, const QByteArray &what)
    {
        const std::lock_guard lock(mutex);
        // Counts whole entries made of the letter and the word, such as "Einquiry".
        return questions.count(QByteArray(1, char(letter)) + what);
    }

private:
    void record(wchar_t letter, const char *what)
    {
        const std::lock_guard lock(mutex);
        questions.append(QByteArray(1, char(letter)) + what);
    }
    std::mutex mutex;
    QByteArrayList questions;
};

} // namespace

// The connection a descriptor's bus type tells; nothing without a descriptor.
using BusConnection = std::optional<Connection>;
// Lets QVariant hold the type, which a test data column needs. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(BusConnection)

// How a drive is identified without administrator rights: the storage property first, the
// pass-through INQUIRY only where the property names no device, and a device that hangs is
// left out instead of waited on. Wine answers neither request, so the devices are a table.
class tst_DeviceIdentifier : public QObject
{
    Q_OBJECT

    std::promise<void> letGo;

private slots:
    // Releases a question still waiting when the hung device test stopped early at a failed check.
    // After a full run of that test this fulfils the fresh promise it left behind; fulfilling one
    // twice would throw.
    void cleanupTestCase() { letGo.set_value(); }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QByteArray>("passThrough");
        QTest::addColumn<QByteArray>("inquiry");
        QTest::addColumn<BusConnection>("connection");
        QTest::addColumn<bool>("passThroughAsked");
        const QByteArray stick = inquiryData("SanDisk", "Cruzer Blade", "1.00");
        // Differs from stick in every name field, so the result shows which source it came from.
        const QByteArray other = inquiryData("Generic", "Flash Disk", "8.07");
        const BusConnection unknownBus;
        QTest::newRow("property only")
            << descriptor(BusTypeUsb, "SanDisk", "Cruzer Blade", "1.00") << QByteArray() << stick
            << BusConnection(Connection::Usb) << false;
        QTest::newRow("property with the padding blanks of INQUIRY")
            << descriptor(BusTypeUsb, "SanDisk ", "Cruzer Blade    ", "1.00") << QByteArray()
            << stick << BusConnection(Connection::Usb) << false;
        QTest::newRow("pass-through only") << QByteArray() << other << other << unknownBus << true;
        QTest::newRow("both: the property wins, nothing sent through")
            << descriptor(BusTypeUsb, "SanDisk", "Cruzer Blade", "1.00") << other << stick
            << BusConnection(Connection::Usb) << false;
        // A missing vendor and a blank product count as no names, even with a revision present.
        // The connection still comes from the descriptor's bus type, so the identity mixes both
        // sources.
        QTest::newRow("property without names, pass-through answers")
            << descriptor(BusTypeUsb, QByteArray(), "   ", "1.00") << other << other
            << BusConnection(Connection::Usb) << true;
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray() << unknownBus
                                 << true;
        QTest::newRow("SD card reader") << descriptor(BusTypeSd, "Generic", "SD Card", "1.00")
                                        << QByteArray() << inquiryData("Generic", "SD Card", "1.00")
                                        << BusConnection(Connection::MemoryCard) << false;
        // A product name alone is enough to keep the pass-through from being asked; the vendor
        // field becomes eight blanks.
        QTest::newRow("MMC, removable") << descriptor(BusTypeMmc, QByteArray(), "SD32G", "0.5")
                                        << QByteArray() << inquiryData(QByteArray(), "SD32G", "0.5")
                                        << BusConnection(Connection::MemoryCard) << false;
        // The same bus as the row above, but the medium is fixed: the connection is Other, and the
        // removable bit in the INQUIRY data is clear.
        QTest::newRow("built-in eMMC, fixed")
            << descriptor(BusTypeMmc, QByteArray(), "DF4064", "0.1", false) << QByteArray()
            << QByteArray::fromHex("0000000000000000") + "        DF4064          0.1 "
            << BusConnection(Connection::Other) << false;
        QTest::newRow("bus that is not USB")
            << descriptor(BusTypeSata, "ATA", "Samsung SSD 870", "SVT0", false) << QByteArray()
            << QByteArray::fromHex("0000000000000000") + "ATA     Samsung SSD 870 SVT0"
            << BusConnection(Connection::Other) << false;
        // Each name is cut to its field: "VeryLongVendor" to 8 bytes gives "VeryLong", and "1.234"
        // to 4 gives "1.23".
        QTest::newRow("names longer than their INQUIRY fields")
            << descriptor(BusTypeUsb, "VeryLongVendor", "A product name past sixteen", "1.234")
            << QByteArray() << inquiryData("VeryLong", "A product name p", "1.23")
            << BusConnection(Connection::Usb) << false;
        QByteArray damaged = descriptor(BusTypeUsb, "SanDisk", "Cruzer Blade", "1.00");
        // The cut keeps the bus type but leaves the name offsets pointing past the end of the
        // data. So the connection is still known, while the names have to come from the
        // pass-through.
        QTest::newRow("descriptor cut before its strings")
            << damaged.left(int(offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties))) << other
            << other << BusConnection(Connection::Usb) << true;
        // Twelve bytes end before the offsets and the bus type, so not even the connection can be
        // told.
        QTest::newRow("descriptor cut short of its fixed part")
            << damaged.left(12) << QByteArray() << QByteArray() << unknownBus << true;
        // The revision now runs up to the very end of the data and must still be read whole.
        QTest::newRow("last string without its zero byte")
            << damaged.chopped(1) << QByteArray() << stick << BusConnection(Connection::Usb)
            << false;
    }

    void identification()
    {
        QFETCH(QByteArray, property);
        QFETCH(QByteArray, passThrough);
        QFETCH(QByteArray, inquiry);
        QFETCH(BusConnection, connection);
        QFETCH(bool, passThroughAsked);
        auto answers = std::make_shared<TableAnswers>();
        answers->descriptors[L'E'] = property;
        answers->inquiries[L'E'] = passThrough;
        // A long time-out, so that a slow machine isn't taken for a hung device.
        DeviceIdentifier identifier(answers, std::chrono::minutes(1));
        const DeviceIdentity identity = identifier.identify({L'E'}).at(L'E');
        QVERIFY(identity.answered);
        QCOMPARE(identity.inquiry, inquiry);
        QCOMPARE(identity.connection, connection);
        QCOMPARE(identity.label, QStringLiteral("LABEL E"));
        // True becomes 1 and false 0, so the pass-through must be asked exactly once or not at
        // all.
        QCOMPARE(answers->asked(L'E', "inquiry"), int(passThroughAsked));
    }

    // A hung device costs one wait of the time-out; while it hangs it is neither asked again
    // nor waited for, and once it has answered it is asked afresh.
    void hungDeviceIsLeftOut()
    {
        auto answers = std::make_shared<TableAnswers>();
        answers->descriptors[L'E'] = descriptor(BusTypeUsb, "SanDisk", "Cruzer Blade", "1.00");
        answers->descriptors[L'H'] = descriptor(BusTypeUsb, "Hung", "Stick", "0.01");
        answers->hangingLetter = L'H';
        answers->letGo = letGo.get_future().share();
        // Short, as the test sits through it, but E has to answer within it.
        DeviceIdentifier identifier(answers, std::chrono::milliseconds(300));

        std::map<wchar_t, DeviceIdentity> identities = identifier.identify({L'E', L'H'});
        QVERIFY(identities.at(L'E').answered);
        QCOMPARE(identities.at(L'E').connection, BusConnection(Connection::Usb));
        QVERIFY(!identities.at(L'H').answered);
        QVERIFY(identities.at(L'H').inquiry.isEmpty());
        QVERIFY(identities.at(L'H').label.isEmpty());

        identities = identifier.identify({L'E', L'H'});
        QVERIFY(identities.at(L'E').answered);
        QVERIFY(!identities.at(L'H').answered);
        // Two rounds have passed: E was asked in both, H only in the first.
        QCOMPARE(answers->asked(L'H', "descriptor"), 1);
        QCOMPARE(answers->asked(L'E', "descriptor"), 2);

        // Affects later questions only. The waiting one has already read the letter and is freed
        // by the promise below.
        answers->hangingLetter = 0;
        letGo.set_value();
        // A fresh promise, so that cleanupTestCase can fulfil it without throwing. The table's
        // shared future keeps the old, fulfilled state.
        letGo = {};
        // The freed question needs a moment to finish, so identification is repeated until H
        // answers.
        QTRY_VERIFY(identifier.identify({L'H'}).at(L'H').answered);
        // H has no pass-through entry, so these bytes can only have been built from its
        // descriptor.
        QCOMPARE(identifier.identify({L'H'}).at(L'H').inquiry,
                 inquiryData("Hung", "Stick", "0.01"));
    }
};

QTEST_GUILESS_MAIN(tst_DeviceIdentifier)
#include "tst_deviceidentifier_windows.moc"
