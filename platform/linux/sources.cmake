set(PLATFORM_SOURCES
    linux/StartupEntryLinux.cpp
)
