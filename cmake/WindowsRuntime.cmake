# The DLLs a program built with mingw-w64 needs beside it on Windows, besides Qt's own: the C++
# runtime, the thread library and, in a hardened build, the stack protector's
# (BRISKLO_MINGW_RUNTIME_DLLS); and Qt's translations of its standard buttons and dialogs, which
# the program loads from the folder "translations" beside it (BRISKLO_QT_TRANSLATIONS).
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

# Qt's translations are the same files on every system: from the Qt for mingw-w64 where it has
# them, else from the host's Qt of the same version (Debian's qt6-translations-l10n).
set(BRISKLO_QT_TRANSLATIONS)
foreach(language de fr es)
    find_file(qtbase_${language}_qm qtbase_${language}.qm
        PATHS ${QT6_INSTALL_PREFIX}/translations ${QT_HOST_PATH}/share/qt6/translations
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT qtbase_${language}_qm)
        message(FATAL_ERROR "qtbase_${language}.qm not found: install qt6-translations-l10n")
    endif()
    list(APPEND BRISKLO_QT_TRANSLATIONS ${qtbase_${language}_qm})
endforeach()
