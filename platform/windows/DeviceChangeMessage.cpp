/*
 * Reads lParam as a device header only after message and event have matched, since other messages
 * put different data there.
 */
#include "platform/windows/DeviceChangeMessage.h"

#include <dbt.h>

bool announcesVolumeChange(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_DEVICECHANGE ||
        (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVECOMPLETE))
        return false;
    const auto *device = reinterpret_cast<const DEV_BROADCAST_HDR *>(lParam);
    return device && device->dbch_devicetype == DBT_DEVTYP_VOLUME;
}
