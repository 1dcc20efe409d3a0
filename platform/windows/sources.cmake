set(PLATFORM_SOURCES
    windows/DeviceChangeMessage.h
    windows/DeviceChangeMessage.cpp
    windows/DeviceIdentifier.h
    windows/DeviceIdentifier.cpp
    windows/DeviceMonitorWindows.cpp
    windows/DriveEjection.h
    windows/DriveEjection.cpp
    windows/EjectWindows.cpp
    windows/ConsoleControl.h
    windows/ConsoleDevice.h
    windows/ConsoleDevice.cpp
    windows/FileSizeUnitsWindows.cpp
    windows/FileTreeWindows.cpp
    windows/InterruptionWindows.cpp
    windows/HiddenWindow.h
    windows/HiddenWindow.cpp
    windows/NotificationAreaWindows.cpp
    windows/RemovableDrivesWindows.cpp
    windows/ScsiInquiry.h
    windows/ScsiInquiry.cpp
    windows/ShutdownRequestWindows.cpp
    windows/SingleInstanceWindows.cpp
    windows/StateFolderWindows.cpp
    windows/StartupEntryWindows.cpp
    windows/SystemFoldersWindows.cpp
    windows/TerminalWindows.cpp
    windows/VolumeWindows.cpp
    windows/WindowedProgramOutputWindows.cpp
)
# The device monitor and the shutdown request keep plain hidden windows (user32), so the
# library stays on Qt Core; the Run key is in advapi32, the walk's relative opens in ntdll, the
# wide command line and the known folders in shell32 (their names in uuid, their memory in ole32),
# the disks' device instances in setupapi, their eject in cfgmgr32.
set(PLATFORM_LIBRARIES brisklo_windows_data advapi32 user32 ntdll shell32 ole32 uuid setupapi
    cfgmgr32)
