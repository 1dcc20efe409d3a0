# Hardening that every target takes through brisklo_build_flags.
#
# Linux, Release and RelWithDebInfo: the flags Debian asks packages to build with, as
# dpkg-buildflags gives them with every hardening feature on (_FORTIFY_SOURCE,
# -fstack-protector-strong, -z relro -z now; PIE is the compiler's default and
# POSITION_INDEPENDENT_CODE asks for it), plus the checked indexing of the C++ library. Only the
# hardening: optimisation and debugging data stay the build type's, and the path mapping of
# reproducible builds is left out, as it names the checkout and would keep clones from sharing
# one compiler cache.
#
# Windows (mingw-w64): the linker's ASLR with high-entropy addresses and DEP, written out so that
# they stay whatever the binutils' defaults become, and the stack protector.
option(BRISKLO_HARDENING "Build with the platform's hardening flags" ON)
add_library(brisklo_hardening INTERFACE)
target_link_libraries(brisklo_build_flags INTERFACE brisklo_hardening)
if(NOT BRISKLO_HARDENING)
    return()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(optimised $<CONFIG:Release,RelWithDebInfo>)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    function(brisklo_buildflags variable kind)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
                    "DEB_${kind}_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        set(${variable} ${flags} PARENT_SCOPE)
    endfunction()
    brisklo_buildflags(cppflags CPPFLAGS)
    brisklo_buildflags(cxxflags CXXFLAGS)
    brisklo_buildflags(ldflags LDFLAGS)
    target_compile_options(brisklo_hardening INTERFACE
        "$<${optimised}:${cppflags};${cxxflags};-D_GLIBCXX_ASSERTIONS>")
    target_link_options(brisklo_hardening INTERFACE "$<${optimised}:${ldflags}>")
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
elseif(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In every build type: the protector's DLL (libssp-0.dll, see WindowsRuntime.cmake) then
    # always goes with the programs.
    target_compile_options(brisklo_hardening INTERFACE -fstack-protector-strong)
    target_link_options(brisklo_hardening INTERFACE -fstack-protector-strong
        -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat)
endif()
