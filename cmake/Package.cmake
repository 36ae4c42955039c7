# The Debian package (cpack -G DEB): everything `cmake --install` puts under
# /usr, with run-time dependencies computed from the binaries.

# What a release names, in one place; the version is the project's.
set(PARLIX_WEB_URL "https://parlix.org/desk" CACHE STRING "The program's web page")
set(PARLIX_RELEASE_DATE "2026-12-13")
set(PARLIX_RELEASE_TIME "Sun, 13 Dec 2026 12:00:00 +0000")
set(CPACK_PACKAGE_CONTACT "Parlix Desk developers <desk@parlix.org>")

set(PARLIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/parlix-desk)
set(package_files ${PROJECT_BINARY_DIR}/package-files)
configure_file(${PROJECT_SOURCE_DIR}/res/package/org.parlix.ParlixDesk.metainfo.xml.in
               ${package_files}/org.parlix.ParlixDesk.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/package/changelog.in ${package_files}/changelog @ONLY)
# Compressed without a time stamp, as Debian wants it and so that builds repeat.
add_custom_command(OUTPUT ${package_files}/changelog.gz
                   COMMAND gzip -9nkf ${package_files}/changelog
                   DEPENDS ${package_files}/changelog)
add_custom_target(package-files ALL DEPENDS ${package_files}/changelog.gz)

install(FILES ${package_files}/org.parlix.ParlixDesk.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/res/package/copyright ${package_files}/changelog.gz
        DESTINATION ${PARLIX_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parlix-desk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop tool for Parlix voice-recognition modules")
# The extended description; cpack indents it and marks the empty lines.
set(CPACK_PACKAGE_DESCRIPTION
    "Parlix Desk connects to a Parlix voice-recognition module on a serial port,
directly or through an Arduino, a BASIC Stamp or a robot controller, and
shows everything the module holds: command groups, trained commands,
wordsets, grammars, sounds and recorded messages. It adds, names, trains
and tests voice commands, records messages, drives pins and audio tokens,
saves and loads command sets, updates firmware and custom data, and
generates code for the host board.

The package holds the window (parlix-desk), the command line (parlix-cli),
a simulator of modules and host boards (parlix-sim) and the download and
build tools the programs run.

Serial ports belong to the group dialout: a user in it can use a port at
once. Any other user runs sudo usermod -a -G dialout $USER and logs in
again.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PARLIX_WEB_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's texts in the interface languages, and the icons where no desktop names a theme.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, breeze-icon-theme")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_THREADS 0)
include(CPack)
