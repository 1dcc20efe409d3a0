// Volumes by drive letter. Removable and fixed drives are identified by their device: the
// storage property, which needs no access rights, else the SCSI INQUIRY of the pass-through
// interface where the volume can be opened for it. Network, optical and RAM drives are listed
// without identification.
#include "platform/RemovableDrives.h"
#include "platform/windows/DeviceIdentifier.h"
#include "platform/windows/ScsiInquiry.h"
#include "platform/windows/WideText.h"

#include <string>
#include <windows.h>

#include <winioctl.h>

namespace {

std::wstring deviceOf(wchar_t letter)
{
    return std::wstring(L"\\\\.\\") + letter + L':';
}

std::wstring rootOf(wchar_t letter)
{
    return std::wstring(1, letter) + L":\\";
}

class SystemDeviceAnswers : public DeviceAnswers
{
public:
    // Opened with no access rights, as a standard user may.
    QByteArray storageDescriptor(wchar_t letter) override
    {
        const HANDLE volume =
            CreateFileW(deviceOf(letter).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
        if (volume == INVALID_HANDLE_VALUE)
            return {};
        STORAGE_PROPERTY_QUERY query{};
        query.PropertyId = StorageDeviceProperty;
        query.QueryType = PropertyStandardQuery;
        QByteArray descriptor(1024, '\0');
        DWORD returned = 0;
        const bool answered =
            DeviceIoControl(volume, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query,
                            descriptor.data(), DWORD(descriptor.size()), &returned, nullptr);
        CloseHandle(volume);
        return answered ? descriptor.left(qsizetype(returned)) : QByteArray();
    }

    // The pass-through needs the volume opened for reading and writing, which mostly only an
    // elevated administrator may.
    QByteArray passThroughInquiry(wchar_t letter) override
    {
        const HANDLE volume =
            CreateFileW(deviceOf(letter).c_str(), GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        if (volume == INVALID_HANDLE_VALUE)
            return {};
        InquiryRequest request;
        prepareInquiry(request);
        DWORD returned = 0;
        const bool answered =
            DeviceIoControl(volume, IOCTL_SCSI_PASS_THROUGH_DIRECT, &request, sizeof request,
                            &request, sizeof request, &returned, nullptr);
        CloseHandle(volume);
        return answered ? inquiryAnswer(request) : QByteArray();
    }

    QString volumeLabel(wchar_t letter) override
    {
        wchar_t label[MAX_PATH + 1] = {};
        if (!GetVolumeInformationW(rootOf(letter).c_str(), label, MAX_PATH + 1, nullptr, nullptr,
                                   nullptr, nullptr, 0))
            return {};
        return QString::fromWCharArray(label);
    }
};

} // namespace

DeviceIdentifier &DeviceIdentifier::ofSystem()
{
    static DeviceIdentifier identifier(std::make_shared<SystemDeviceAnswers>(),
                                       std::chrono::seconds(3));
    return identifier;
}

namespace RemovableDrives {

QList<DriveVolume> connectedVolumes()
{
    QList<DriveVolume> volumes;
    std::vector<wchar_t> local;
    const DWORD letters = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (!(letters & (1u << (letter - L'A'))))
            continue;
        const UINT type = GetDriveTypeW(rootOf(letter).c_str());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR)
            continue;
        DriveVolume volume;
        volume.rootPath = wtf8FromWide(rootOf(letter));
        volume.removable = type == DRIVE_REMOVABLE;
        if (type == DRIVE_REMOVABLE || type == DRIVE_FIXED)
            local.push_back(letter);
        volumes.append(volume);
    }
    const std::map<wchar_t, DeviceIdentity> identities =
        DeviceIdentifier::ofSystem().identify(local);
    for (DriveVolume &volume : volumes) {
        const auto identity = identities.find(wchar_t(volume.rootPath.at(0)));
        if (identity == identities.end())
            continue;
        volume.inquiry = identity->second.inquiry;
        // A device that gave no bus type (only the pass-through answered): a removable one is
        // taken for a USB stick, as where no system tells, a fixed one for no drive.
        volume.connection = identity->second.connection.value_or(
            volume.removable ? Connection::Usb : Connection::Other);
        volume.answered = identity->second.answered;
        if (volume.removable || volume.connection != Connection::Other)
            volume.label = identity->second.label;
    }
    return volumes;
}

} // namespace RemovableDrives
