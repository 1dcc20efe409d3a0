#include "platform/windows/DeviceIdentifier.h"

#include <windows.h>

#include <winioctl.h>

#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using RemovableDrives::Connection;

constexpr int inquiryLength = 36;

// The descriptor's string at offset: up to its first zero byte or the end of the data; empty
// when the offset is 0 (no such string) or outside the data.
QByteArray descriptorString(const QByteArray &descriptor, DWORD offset)
{
    if (offset == 0 || offset >= DWORD(descriptor.size()))
        return {};
    const char *start = descriptor.constData() + offset;
    const std::size_t available = std::size_t(descriptor.size()) - offset;
    return QByteArray(start, qsizetype(strnlen(start, available)));
}

// INQUIRY fields are ASCII padded with blanks to their width.
void placeField(QByteArray &inquiry, int offset, int width, const QByteArray &text)
{
    const QByteArray field = text.left(width).leftJustified(width, ' ');
    inquiry.replace(offset, width, field);
}

Connection connectionOfBus(STORAGE_BUS_TYPE bus, bool removableMedia)
{
    switch (bus) {
    case BusTypeUsb:
        return Connection::Usb;
    case BusTypeSd:
        return Connection::MemoryCard;
    case BusTypeMmc:
        // Built-in eMMC storage, often the system's own disk, is fixed and no drive.
        return removableMedia ? Connection::MemoryCard : Connection::Other;
    default:
        return Connection::Other;
    }
}

// One device's question, answered by its thread.
struct Question
{
    bool ended = false;
    DeviceIdentity identity;
};

DeviceIdentity askDevice(DeviceAnswers &answers, wchar_t letter)
{
    DeviceIdentity identity = identityFromDescriptor(answers.storageDescriptor(letter));
    if (identity.inquiry.isEmpty())
        identity.inquiry = answers.passThroughInquiry(letter);
    identity.label = answers.volumeLabel(letter);
    return identity;
}

} // namespace

DeviceIdentity identityFromDescriptor(const QByteArray &descriptor)
{
    DeviceIdentity identity;
    STORAGE_DEVICE_DESCRIPTOR header;
    constexpr std::size_t headerSize = offsetof(STORAGE_DEVICE_DESCRIPTOR, RawDeviceProperties);
    if (std::size_t(descriptor.size()) < headerSize)
        return identity;
    std::memcpy(&header, descriptor.constData(), headerSize);
    identity.connection = connectionOfBus(header.BusType, header.RemovableMedia);
    const QByteArray vendor = descriptorString(descriptor, header.VendorIdOffset);
    const QByteArray product = descriptorString(descriptor, header.ProductIdOffset);
    if (vendor.trimmed().isEmpty() && product.trimmed().isEmpty())
        return identity;
    QByteArray inquiry(inquiryLength, '\0');
    inquiry[0] = char(header.DeviceType & 0x1f);
    inquiry[1] = char(header.RemovableMedia ? 0x80 : 0);
    placeField(inquiry, 8, 8, vendor);
    placeField(inquiry, 16, 16, product);
    placeField(inquiry, 32, 4, descriptorString(descriptor, header.ProductRevisionOffset));
    identity.inquiry = inquiry;
    return identity;
}

// The questions asked and not yet answered, shared with the threads that ask them.
struct DeviceIdentifier::Questions
{
    std::mutex mutex;
    std::condition_variable answered;
    std::map<wchar_t, std::shared_ptr<Question>> hanging; // from earlier calls, still asked
};

DeviceIdentifier::DeviceIdentifier(std::shared_ptr<DeviceAnswers> answers,
                                   std::chrono::milliseconds timeout)
    : answers(std::move(answers))
    , timeout(timeout)
    , questions(std::make_shared<Questions>())
{}

DeviceIdentifier::~DeviceIdentifier() = default;

std::map<wchar_t, DeviceIdentity> DeviceIdentifier::identify(const std::vector<wchar_t> &letters)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::map<wchar_t, DeviceIdentity> identities;
    std::map<wchar_t, std::shared_ptr<Question>> asked;
    std::unique_lock lock(questions->mutex);
    for (const wchar_t letter : letters) {
        const auto hanging = questions->hanging.find(letter);
        if (hanging != questions->hanging.end()) {
            if (!hanging->second->ended) {
                identities[letter].answered = false;
                continue;
            }
            questions->hanging.erase(hanging);
        }
        auto question = std::make_shared<Question>();
        asked[letter] = question;
        // A thread that hangs in the device's driver is left there; it holds what it uses.
        std::thread([letter, question, shared = questions, device = answers] {
            DeviceIdentity identity = askDevice(*device, letter);
            const std::lock_guard ending(shared->mutex);
            question->identity = std::move(identity);
            question->ended = true;
            shared->answered.notify_all();
        }).detach();
    }
    questions->answered.wait_until(lock, deadline, [&asked] {
        for (const auto &entry : asked) {
            if (!entry.second->ended)
                return false;
        }
        return true;
    });
    for (const auto &[letter, question] : asked) {
        if (question->ended) {
            identities[letter] = question->identity;
        } else {
            identities[letter].answered = false;
            questions->hanging[letter] = question;
        }
    }
    return identities;
}
