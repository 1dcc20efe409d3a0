#pragma once

#include "platform/RemovableDrives.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// What the device behind a drive letter says when it is asked. The system's devices answer
// through DeviceIoControl; tests give a table of answers.
class DeviceAnswers
{
public:
    virtual ~DeviceAnswers() = default;
    // The storage device descriptor (IOCTL_STORAGE_QUERY_PROPERTY, StorageDeviceProperty) as
    // the device delivered it; empty when it gives none.
    virtual QByteArray storageDescriptor(wchar_t letter) = 0;
    // The answer to a standard SCSI INQUIRY sent through the pass-through interface; empty
    // when the volume cannot be opened for it or the device does not answer.
    virtual QByteArray passThroughInquiry(wchar_t letter) = 0;
    virtual QString volumeLabel(wchar_t letter) = 0;
};

// What a device says of itself.
struct DeviceIdentity
{
    // INQUIRY data, or the descriptor's vendor, product and revision at their INQUIRY
    // offsets; empty when the device gives no identification.
    QByteArray inquiry;
    // What the descriptor's bus type tells; nothing when the device gave no descriptor.
    std::optional<RemovableDrives::Connection> connection;
    QString label;
    // False when the device did not answer within the time-out.
    bool answered = true;
};

// The identification the descriptor gives: its vendor, product and revision laid out as INQUIRY
// data (empty when it names neither vendor nor product) and the connection its bus type tells.
DeviceIdentity identityFromDescriptor(const QByteArray &descriptor);

// Asks each device on a thread of its own and waits for all of them together at most the
// time-out, so a hung device holds the caller for seconds, not for the two minutes a storage
// request may take. A device still hanging from an earlier call is not asked again and not
// waited for until that question has ended.
class DeviceIdentifier
{
public:
    DeviceIdentifier(std::shared_ptr<DeviceAnswers> answers, std::chrono::milliseconds timeout);
    ~DeviceIdentifier();
    DeviceIdentifier(const DeviceIdentifier &) = delete;
    DeviceIdentifier &operator=(const DeviceIdentifier &) = delete;

    // The descriptor's identification; the pass-through INQUIRY only where the descriptor
    // gives none.
    std::map<wchar_t, DeviceIdentity> identify(const std::vector<wchar_t> &letters);

    // The one that asks the system's devices.
    static DeviceIdentifier &ofSystem();

private:
    struct Questions;
    std::shared_ptr<DeviceAnswers> answers;
    std::chrono::milliseconds timeout;
    std::shared_ptr<Questions> questions;
};
