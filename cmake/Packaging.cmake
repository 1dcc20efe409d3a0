# What the Debian package holds besides the executables, icons and desktop entry that their own
# folders install: the manual pages (man/, scdoc sources), the AppStream metainfo and the Debian
# documents (packaging/). CPack's DEB generator makes the package: scripts/package.sh.
find_program(SCDOC scdoc REQUIRED)
find_program(GZIP gzip REQUIRED)
set(packaging_dir ${PROJECT_BINARY_DIR}/packaging)

# gzip_file(SOURCE <file> OUTPUT <file.gz> [FILTER <command...>]): compressed as Debian wants
# it (-9, no name or time stamp), after the optional filter.
function(gzip_file)
    cmake_parse_arguments(ARG "" "SOURCE;OUTPUT" "FILTER" ${ARGN})
    if(ARG_FILTER)
        string(JOIN " " filter ${ARG_FILTER})
        set(command "${filter} < '${ARG_SOURCE}' | ${GZIP} -9n > '${ARG_OUTPUT}'")
    else()
        set(command "${GZIP} -9n < '${ARG_SOURCE}' > '${ARG_OUTPUT}'")
    endif()
    add_custom_command(OUTPUT ${ARG_OUTPUT} COMMAND sh -c "${command}" DEPENDS ${ARG_SOURCE}
                       VERBATIM)
endfunction()

set(man_pages brisklo brisklo-clean)
set(packaging_files)
foreach(page ${man_pages})
    gzip_file(SOURCE ${PROJECT_SOURCE_DIR}/man/${page}.1.scd OUTPUT ${packaging_dir}/${page}.1.gz
              FILTER ${SCDOC})
    list(APPEND packaging_files ${packaging_dir}/${page}.1.gz)
    install(FILES ${packaging_dir}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(packaging/changelog.in ${packaging_dir}/changelog @ONLY)
gzip_file(SOURCE ${packaging_dir}/changelog OUTPUT ${packaging_dir}/changelog.gz)
list(APPEND packaging_files ${packaging_dir}/changelog.gz)
add_custom_target(packaging_files ALL DEPENDS ${packaging_files})

configure_file(packaging/com.tarnwick.brisklo.metainfo.xml.in
               ${packaging_dir}/com.tarnwick.brisklo.metainfo.xml @ONLY)
install(FILES ${packaging_dir}/com.tarnwick.brisklo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright ${packaging_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brisklo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brisklo)
set(CPACK_PACKAGE_VENDOR Tarnwick)
set(CPACK_PACKAGE_CONTACT "Tarnwick <brisklo@tarnwick.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "cleaner for the housekeeping files other systems leave on USB drives")
set(CPACK_PACKAGE_DESCRIPTION
    "Brisklo removes the housekeeping objects other systems leave on USB memory
drives shared between computers (such as .DS_Store, ._*, Thumbs.db, .Trashes,
or whatever rules you set), from the drives you pick, from all connected USB
drives, or from any folder, and reports what it freed. It lives in the
notification area and can clean a drive the moment it is mounted.

brisklo-clean is the same cleanup for scripts and servers.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.tarnwick.com/brisklo/")
# Dependencies come from the binaries' own links, through dpkg-shlibdeps; Qt's translations of
# its standard buttons and dialogs are data the binaries load, named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
