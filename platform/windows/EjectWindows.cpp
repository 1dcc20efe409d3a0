// The system's answers to an eject's calls: the volume through DeviceIoControl, the disk's device
// instance through SetupAPI, the eject itself through the configuration manager.
#include "platform/Eject.h"
#include "platform/windows/DriveEjection.h"
#include "platform/windows/WideText.h"

#include <initguid.h> // defines GUID_DEVINTERFACE_DISK here

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>

#include <setupapi.h>
#include <winioctl.h>

namespace {

// Closes a handle that CreateFileW opened; one that failed is INVALID_HANDLE_VALUE.
struct HandleCloser
{
    void operator()(HANDLE handle) const
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};
using Handle = std::unique_ptr<void, HandleCloser>;

Handle open(const std::wstring &device, DWORD access)
{
    return Handle(CreateFileW(device.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
}

bool isOpen(const Handle &handle)
{
    return handle.get() != INVALID_HANDLE_VALUE;
}

// "E:\" names the volume device "\\.\E:".
std::wstring volumeDevice(const QByteArray &rootPath)
{
    std::wstring root = wideFromWtf8(rootPath);
    if (!root.empty() && root.back() == L'\\')
        root.pop_back();
    return L"\\\\.\\" + root;
}

bool control(const Handle &device, DWORD code, void *answer = nullptr, DWORD answerSize = 0)
{
    DWORD returned = 0;
    return isOpen(device) &&
           DeviceIoControl(device.get(), code, nullptr, 0, answer, answerSize, &returned, nullptr);
}

std::optional<EjectCalls::Disk> diskNumber(const Handle &device)
{
    STORAGE_DEVICE_NUMBER number{};
    if (!control(device, IOCTL_STORAGE_GET_DEVICE_NUMBER, &number, sizeof number))
        return std::nullopt;
    return EjectCalls::Disk{number.DeviceType, number.DeviceNumber};
}

// The device instance behind the disk interface, when its disk is the one numbered so.
std::optional<DEVINST> deviceWithNumber(HDEVINFO disks, SP_DEVICE_INTERFACE_DATA &diskInterface,
                                        EjectCalls::Disk disk)
{
    DWORD size = 0;
    SetupDiGetDeviceInterfaceDetailW(disks, &diskInterface, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
        return std::nullopt;
    std::vector<char> buffer(size);
    auto *detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W *>(buffer.data());
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    if (!SetupDiGetDeviceInterfaceDetailW(disks, &diskInterface, detail, size, nullptr, &device) ||
        diskNumber(open(detail->DevicePath, 0)) != disk)
        return std::nullopt;
    return device.DevInst;
}

class SystemEjectCalls : public EjectCalls
{
public:
    // Asked with no access rights, as a standard user may.
    std::optional<Disk> diskOf(const QByteArray &rootPath) override
    {
        return diskNumber(open(volumeDevice(rootPath), 0));
    }

    // The handle is closed before the eject is requested: an open one of our own would veto it.
    Release lockAndDismount(const QByteArray &rootPath) override
    {
        const Handle volume = open(volumeDevice(rootPath), GENERIC_READ | GENERIC_WRITE);
        if (!isOpen(volume))
            return Release::NotOpened;
        if (!control(volume, FSCTL_LOCK_VOLUME))
            return Release::LockRefused;
        return control(volume, FSCTL_DISMOUNT_VOLUME) ? Release::Dismounted
                                                      : Release::DismountFailed;
    }

    std::optional<DEVINST> deviceOf(Disk disk) override
    {
        const HDEVINFO disks = SetupDiGetClassDevsW(&GUID_DEVINTERFACE_DISK, nullptr, nullptr,
                                                    DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
        if (disks == INVALID_HANDLE_VALUE)
            return std::nullopt;
        std::optional<DEVINST> found;
        SP_DEVICE_INTERFACE_DATA diskInterface{};
        diskInterface.cbSize = sizeof diskInterface;
        for (DWORD index = 0;
             !found && SetupDiEnumDeviceInterfaces(disks, nullptr, &GUID_DEVINTERFACE_DISK, index,
                                                   &diskInterface);
             ++index)
            found = deviceWithNumber(disks, diskInterface, disk);
        SetupDiDestroyDeviceInfoList(disks);
        return found;
    }

    bool isRemovable(DEVINST device) override
    {
        ULONG status = 0;
        ULONG problem = 0;
        return CM_Get_DevNode_Status(&status, &problem, device, 0) == CR_SUCCESS &&
               (status & DN_REMOVABLE);
    }

    std::optional<DEVINST> parentOf(DEVINST device) override
    {
        DEVINST parent = 0;
        if (CM_Get_Parent(&parent, device, 0) != CR_SUCCESS)
            return std::nullopt;
        return parent;
    }

    // With a place for the veto, the system shows no message of its own.
    EjectAnswer requestEject(DEVINST device) override
    {
        EjectAnswer answer;
        wchar_t vetoName[MAX_PATH] = {};
        answer.result = CM_Request_Device_EjectW(device, &answer.veto, vetoName, MAX_PATH, 0);
        answer.vetoName = QString::fromWCharArray(vetoName);
        return answer;
    }
};

} // namespace

namespace Eject {

QList<Outcome> ejectVolumes(const QList<QByteArray> &rootPaths)
{
    SystemEjectCalls calls;
    return ejectDrives(calls, rootPaths);
}

} // namespace Eject
