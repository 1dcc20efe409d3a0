set(PLATFORM_SOURCES
    linux/DeviceMonitorLinux.cpp
    linux/EjectLinux.cpp
    linux/FileSizeUnitsLinux.cpp
    linux/FileTreeLinux.cpp
    linux/InterruptionLinux.cpp
    linux/MountTable.h linux/MountTable.cpp
    linux/NotificationAreaLinux.cpp
    linux/RemovableDrivesLinux.cpp
    linux/RuntimeFolder.h linux/RuntimeFolder.cpp
    linux/ShutdownRequestLinux.cpp
    linux/SingleInstanceLinux.cpp
    linux/StateFolderLinux.cpp
    linux/StartupEntryLinux.cpp
    linux/SystemFoldersLinux.cpp
    linux/TerminalLinux.cpp
    linux/UDisksModule.h
    linux/VolumeLinux.cpp
    linux/WindowedProgramOutputLinux.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BLKID REQUIRED IMPORTED_TARGET blkid)
# The session bus tells whether a StatusNotifierItem host is there.
find_package(Qt6 REQUIRED COMPONENTS DBus)
set(PLATFORM_LIBRARIES PkgConfig::BLKID Qt6::DBus ${CMAKE_DL_LIBS})
