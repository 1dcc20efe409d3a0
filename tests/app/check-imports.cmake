# Fails unless PROGRAM loads Qt Core (the list was read) and no Qt GUI, Widgets, Network or D-Bus
# library, as OBJDUMP shows the libraries it needs (an ELF program's NEEDED entries, a Windows
# program's import table).
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
string(REGEX MATCHALL "(DLL Name:|NEEDED) +[^\n]+" imports "${dump}")
message(STATUS "${PROGRAM}: ${imports}")
if(NOT status EQUAL 0 OR NOT imports MATCHES "Qt6Core\\.(dll|so)")
    message(FATAL_ERROR "Cannot read the libraries of ${PROGRAM}")
endif()
if(imports MATCHES "Qt6(Gui|Widgets|Network|DBus)\\.(dll|so)")
    message(FATAL_ERROR "${PROGRAM} loads more of Qt than Qt Core")
endif()
