// Volumes by drive letter. A removable drive that answers the SCSI INQUIRY of the storage
// pass-through interface gives its answer; fixed, network and optical drives are listed
// without one.
#include "platform/RemovableDrives.h"
#include "platform/windows/ScsiInquiry.h"
#include "platform/windows/WideText.h"

#include <string>
#include <windows.h>

namespace {

// The volume's device ("\\.\E:"), for reading and writing when it may, else for reading.
// The pass-through needs both; a read-only handle makes the request fail as it should.
HANDLE openVolume(wchar_t letter)
{
    const std::wstring device = std::wstring(L"\\\\.\\") + letter + L':';
    const HANDLE handle = CreateFileW(device.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_WRITE_THROUGH | FILE_FLAG_NO_BUFFERING, nullptr);
    if (handle != INVALID_HANDLE_VALUE)
        return handle;
    return CreateFileW(device.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                       nullptr);
}

// The device's INQUIRY answer; empty when it cannot be asked or does not answer.
QByteArray inquire(wchar_t letter)
{
    const HANDLE volume = openVolume(letter);
    if (volume == INVALID_HANDLE_VALUE)
        return {};
    InquiryRequest request;
    prepareInquiry(request);
    DWORD returned = 0;
    const bool answered =
        DeviceIoControl(volume, IOCTL_SCSI_PASS_THROUGH_DIRECT, &request, sizeof request, &request,
                        sizeof request, &returned, nullptr);
    CloseHandle(volume);
    return answered ? inquiryAnswer(request) : QByteArray();
}

QString volumeLabel(const std::wstring &root)
{
    wchar_t label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                               nullptr, 0))
        return {};
    return QString::fromWCharArray(label);
}

} // namespace

namespace RemovableDrives {

QList<DriveVolume> connectedVolumes()
{
    QList<DriveVolume> volumes;
    const DWORD letters = GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (!(letters & (1u << (letter - L'A'))))
            continue;
        const std::wstring root = std::wstring(1, letter) + L":\\";
        const UINT type = GetDriveTypeW(root.c_str());
        if (type == DRIVE_UNKNOWN || type == DRIVE_NO_ROOT_DIR)
            continue;
        DriveVolume volume;
        volume.rootPath = wtf8FromWide(root);
        volume.removable = type == DRIVE_REMOVABLE;
        if (volume.removable) {
            volume.inquiry = inquire(letter);
            volume.label = volumeLabel(root);
        }
        volumes.append(volume);
    }
    return volumes;
}

} // namespace RemovableDrives
