set(PLATFORM_SOURCES
    linux/DeviceMonitorLinux.cpp
    linux/FileTreeLinux.cpp
    linux/MountTable.h linux/MountTable.cpp
    linux/RemovableDrivesLinux.cpp
    linux/ShutdownRequestLinux.cpp
    linux/SingleInstanceLinux.cpp
    linux/StartupEntryLinux.cpp
    linux/TerminalLinux.cpp
    linux/VolumeLinux.cpp
    linux/WindowedProgramOutputLinux.cpp
)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BLKID REQUIRED IMPORTED_TARGET blkid)
set(PLATFORM_LIBRARIES PkgConfig::BLKID)
