set(PLATFORM_SOURCES
    windows/DeviceChangeMessage.h
    windows/DeviceChangeMessage.cpp
    windows/DeviceMonitorWindows.cpp
    windows/SingleInstanceWindows.cpp
    windows/StartupEntryWindows.cpp
    windows/TerminalWindows.cpp
    windows/VolumeWindows.cpp
)
# The device monitor keeps a hidden window of its own (Qt GUI); the Run key is in advapi32.
set(PLATFORM_LIBRARIES Qt6::Gui advapi32 user32)
# The walk's folders (FileTree.h) and drive discovery (RemovableDrives.h) have no Windows
# implementation yet: the top-level CMakeLists leaves out the layers that need them.
set(BRISKLO_PLATFORM_PARTIAL ON PARENT_SCOPE)
