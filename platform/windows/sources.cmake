set(PLATFORM_SOURCES
    windows/DeviceChangeMessage.h
    windows/DeviceChangeMessage.cpp
    windows/DeviceMonitorWindows.cpp
    windows/FileTreeWindows.cpp
    windows/NotificationAreaWindows.cpp
    windows/RemovableDrivesWindows.cpp
    windows/ScsiInquiry.h
    windows/ScsiInquiry.cpp
    windows/SingleInstanceWindows.cpp
    windows/StateFolderWindows.cpp
    windows/StartupEntryWindows.cpp
    windows/TerminalWindows.cpp
    windows/VolumeWindows.cpp
    windows/WideText.h
    windows/WideText.cpp
)
# The device monitor keeps a hidden window of its own (Qt GUI); the Run key is in advapi32,
# the walk's relative opens in ntdll, the wide command line in shell32.
set(PLATFORM_LIBRARIES Qt6::Gui advapi32 user32 ntdll shell32)
