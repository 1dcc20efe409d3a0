# The compiler and linker flags of every Brisklo target (warnings, and through Hardening.cmake
# and Sanitizers.cmake the hardening and the sanitizers), applied per target rather than globally.
add_library(brisklo_build_flags INTERFACE)
target_compile_options(brisklo_build_flags INTERFACE -Wall -Wextra)
# A program needs only the libraries of the code it holds: brisklo-clean takes no object of the
# platform layer that speaks D-Bus, and so does not load Qt D-Bus.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_options(brisklo_build_flags INTERFACE LINKER:--as-needed)
endif()

# brisklo_folder_includes(TARGET FOLDER SCOPE)
# Includes are written from the source root ("cleanup/CleanupTarget.h"), but no target sees the
# whole root: each folder gets an include root of its own holding only a link to the folder, and
# a target sees a folder only when it links one of its libraries. So an include that the layout
# does not allow fails to compile.
function(brisklo_folder_includes target folder scope)
    string(REPLACE "/" "_" root_name ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${root_name})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# brisklo_library(NAME FOLDER <folder> SOURCES <files...> [PUBLIC_LINKS <targets...>]
#                 [PRIVATE_LINKS <targets...>])
# A static library of one folder. PUBLIC_LINKS are what its headers include; the rest is private.
function(brisklo_library name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    brisklo_folder_includes(${name} ${ARG_FOLDER} PUBLIC)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS}
        PRIVATE ${ARG_PRIVATE_LINKS} brisklo_build_flags)
endfunction()
