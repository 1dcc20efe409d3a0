# The DLLs a program built with mingw-w64 needs beside it on Windows, besides Qt's own: the C++
# runtime, the thread library and, in a hardened build, the stack protector's
# (BRISKLO_MINGW_RUNTIME_DLLS).
set(BRISKLO_MINGW_RUNTIME_DLLS)
set(dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
if(BRISKLO_HARDENING)
    list(APPEND dlls libssp-0.dll)
endif()
foreach(dll ${dlls})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND BRISKLO_MINGW_RUNTIME_DLLS "${path}")
endforeach()
