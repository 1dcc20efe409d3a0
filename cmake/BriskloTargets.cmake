# Common settings for every Brisklo target, applied per target rather than globally.
add_library(brisklo_warnings INTERFACE)
target_compile_options(brisklo_warnings INTERFACE -Wall -Wextra)

# brisklo_library(NAME SOURCES <files...> [LINKS <targets...>])
# One static library per top-level folder; includes are written from the source root,
# e.g. #include "cleanup/CleanupTarget.h".
function(brisklo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE brisklo_warnings)
endfunction()
