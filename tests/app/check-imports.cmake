# Fails unless PROGRAM imports Qt6Core.dll (the list was read) and no Qt6Gui.dll or
# Qt6Widgets.dll, as OBJDUMP shows its import table.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
message(STATUS "${PROGRAM}: ${imports}")
if(NOT status EQUAL 0 OR NOT imports MATCHES "Qt6Core\\.dll")
    message(FATAL_ERROR "Cannot read the imports of ${PROGRAM}")
endif()
if(imports MATCHES "Qt6(Gui|Widgets)\\.dll")
    message(FATAL_ERROR "${PROGRAM} loads Qt GUI")
endif()
