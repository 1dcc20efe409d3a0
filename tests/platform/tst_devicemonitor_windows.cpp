/*
 * Checks which window messages count as a volume coming or going, and that a monitor signals such
 * changes when they reach its own window. The first test calls the deciding function directly with
 * made-up messages. The others create monitors, find their windows by class name on the current
 * thread and send messages to them, then let the event loop run until the signal is counted.
 * Monitors live only as long as their test function, so each test starts without leftover windows.
 */
#include "platform/DeviceMonitor.h"
#include "platform/windows/DeviceChangeMessage.h"

#include <QtTest>

#include <dbt.h>
#include <vector>

// Windows announces drives through WM_DEVICECHANGE broadcasts. Wine never sends them, so the
// tests send the messages a volume's arrival and removal would bring.
class tst_DeviceMonitor : public QObject
{
    Q_OBJECT

    static DEV_BROADCAST_VOLUME volumeMessage(DWORD deviceType = DBT_DEVTYP_VOLUME)
    {
        DEV_BROADCAST_VOLUME volume{};
        volume.dbcv_size = sizeof volume;
        volume.dbcv_devicetype = deviceType;
        // One bit per drive letter, with A as bit 0: E is bit 4, so the mask is 16.
        volume.dbcv_unitmask = 1u << ('E' - 'A');
        return volume;
    }

    // The hidden windows of the monitors on this thread, in no particular order.
    static std::vector<HWND> monitorWindows()
    {
        std::vector<HWND> windows;
        // The callback has to be a plain function pointer and can't capture, so the vector travels
        // through the LPARAM.
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM found) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (std::wstring(name) == L"BriskloDeviceMonitor")
                    reinterpret_cast<std::vector<HWND> *>(found)->push_back(window);
                // Going on after a match matters, since two monitors can exist at once.
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

private slots:
    void whichMessagesAnnounceAVolume_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<quint64>("event");
        QTest::addColumn<int>("deviceType"); // -1: no data with the message
        QTest::addColumn<bool>("announces");
        QTest::newRow("volume arrived") << uint(WM_DEVICECHANGE) << quint64(DBT_DEVICEARRIVAL)
                                        << int(DBT_DEVTYP_VOLUME) << true;
        QTest::newRow("volume removed")
            << uint(WM_DEVICECHANGE) << quint64(DBT_DEVICEREMOVECOMPLETE) << int(DBT_DEVTYP_VOLUME)
            << true;
        // A request can still be refused, so the volume isn't gone yet.
        QTest::newRow("removal requested")
            << uint(WM_DEVICECHANGE) << quint64(DBT_DEVICEQUERYREMOVE) << int(DBT_DEVTYP_VOLUME)
            << false;
        QTest::newRow("devices changed")
            << uint(WM_DEVICECHANGE) << quint64(DBT_DEVNODES_CHANGED) << -1 << false;
        // Same event as an arriving volume; only the device type inside the data tells them apart.
        QTest::newRow("port arrived")
            << uint(WM_DEVICECHANGE) << quint64(DBT_DEVICEARRIVAL) << int(DBT_DEVTYP_PORT) << false;
        // A null data pointer must give false without being read.
        QTest::newRow("arrival without data")
            << uint(WM_DEVICECHANGE) << quint64(DBT_DEVICEARRIVAL) << -1 << false;
        // Event and data would both qualify, so only the message number can rule it out.
        QTest::newRow("another message") << uint(WM_SETTINGCHANGE) << quint64(DBT_DEVICEARRIVAL)
                                         << int(DBT_DEVTYP_VOLUME) << false;
    }

    void whichMessagesAnnounceAVolume()
    {
        QFETCH(uint, message);
        QFETCH(quint64, event);
        QFETCH(int, deviceType);
        QFETCH(bool, announces);
        DEV_BROADCAST_VOLUME volume = volumeMessage(DWORD(deviceType));
        // For -1 the structure holds a meaningless type, but it is never passed on.
        const LPARAM data = deviceType < 0 ? 0 : reinterpret_cast<LPARAM>(&volume);
        QCOMPARE(announcesVolumeChange(message, WPARAM(event), data), announces);
    }

    void messagesToItsWindowWakeOnlyThatMonitor()
    {
        QVERIFY(monitorWindows().empty());
        DeviceMonitor first;
        // Taken before the second monitor exists, so the only window found belongs to the first.
        const std::vector<HWND> withFirst = monitorWindows();
        DeviceMonitor second;
        const std::vector<HWND> withBoth = monitorWindows();
        QCOMPARE(withFirst.size(), 1u);
        QCOMPARE(withBoth.size(), 2u);
        const HWND firstWindow = withFirst.front();
        // The enumeration order isn't fixed, so the second window is whichever one isn't the
        // first.
        const HWND secondWindow =
            withBoth.front() == firstWindow ? withBoth.back() : withBoth.front();
        QSignalSpy firstChanges(&first, &DeviceMonitor::drivesMayHaveChanged);
        QSignalSpy secondChanges(&second, &DeviceMonitor::drivesMayHaveChanged);

        DEV_BROADCAST_VOLUME volume = volumeMessage();
        // SendMessageW returns once the window has handled the message, so both changes are in
        // before the event loop runs again.
        SendMessageW(firstWindow, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, LPARAM(&volume));
        SendMessageW(firstWindow, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, LPARAM(&volume));
        SendMessageW(secondWindow, WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0);
        QTRY_COMPARE(firstChanges.count(), 1);
        // Leaves time for a surplus signal to show up, from either monitor.
        QTest::qWait(100);
        QCOMPARE(firstChanges.count(), 1); // the burst came as one signal
        QCOMPARE(secondChanges.count(), 0);
    }

    void broadcastReachesAHiddenMonitor()
    {
        DeviceMonitor monitor;
        QSignalSpy changes(&monitor, &DeviceMonitor::drivesMayHaveChanged);
        DEV_BROADCAST_VOLUME volume = volumeMessage();
        // A broadcast reaches top-level windows only, so this fails if the monitor's window is
        // message-only. The time-out keeps another program's hung window from blocking the test.
        SendMessageTimeoutW(HWND_BROADCAST, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, LPARAM(&volume),
                            SMTO_ABORTIFHUNG, 5000, nullptr);
        QTRY_COMPARE(changes.count(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceMonitor)
#include "tst_devicemonitor_windows.moc"
