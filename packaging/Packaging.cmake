# Desktop integration (menu entry, icons, software-centre metadata) and the Debian package.
# The executables and the program's data files have their install rules beside their targets.

set(QUELLIX_APP_ID org.brackwater.Quellix)
# Neutral defaults, like the about box's contact: set them where the project is published.
set(QUELLIX_HOMEPAGE "https://quellix.example.org/"
    CACHE STRING "Project home page, named in the package and the software-centre metadata")
set(QUELLIX_SCREENSHOT_URL "https://quellix.example.org/screenshots"
    CACHE STRING "Where the software-centre metadata finds the files of docs/screenshots")

set(quellix_packaging_dir ${CMAKE_CURRENT_LIST_DIR})
set(quellix_icons_dir ${PROJECT_SOURCE_DIR}/src/res/icons)
set(quellix_icon_theme ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The menu entries are kept beside their programs.
set(QUELLIX_DESKTOP_FILES ${PROJECT_SOURCE_DIR}/apps/quellix/${QUELLIX_APP_ID}.desktop
    ${PROJECT_SOURCE_DIR}/apps/quellix-report/${QUELLIX_APP_ID}.Report.desktop)
install(FILES ${QUELLIX_DESKTOP_FILES}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${quellix_packaging_dir}/${QUELLIX_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${QUELLIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${QUELLIX_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The theme finds the icon by the application id, the name the desktop file gives.
install(FILES ${quellix_icons_dir}/quellix.svg
    DESTINATION ${quellix_icon_theme}/scalable/apps RENAME ${QUELLIX_APP_ID}.svg)
foreach(size IN LISTS QUELLIX_ICON_SIZES)
    install(FILES ${quellix_icons_dir}/quellix-${size}.png
        DESTINATION ${quellix_icon_theme}/${size}x${size}/apps RENAME ${QUELLIX_APP_ID}.png)
endforeach()

# `cpack` in the build directory makes quellix_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quellix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quellix developers")
set(CPACK_PACKAGE_CONTACT "${QUELLIX_CONTACT_NAME} <${QUELLIX_CONTACT_EMAIL}>")
# Debian's synopsis: a noun phrase without a leading article.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# One line per line of the package's long description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Quellix shows one molecule at a time as a turning ball-and-stick model and"
    "asks how large the angle between two highlighted bonds is, how many atoms"
    "are bonded to a marked atom, or what its hybridization is. Every answer is"
    "timed and scored, and after each block of ten answers a feedback window"
    "shows the accuracy and the mean response time of the last ten blocks.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped, given lintian's overrides and Debian's file modes in the staging folder, before the
# package is built.
set(CPACK_PRE_BUILD_SCRIPTS ${quellix_packaging_dir}/DebianStaging.cmake)
set(CPACK_QUELLIX_STRIP ${CMAKE_STRIP})
set(CPACK_QUELLIX_LINTIAN_OVERRIDES ${quellix_packaging_dir}/quellix.lintian-overrides)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A drill for learning, like the menu entry's Education category.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUELLIX_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the SVG icon engine, the X11 platform
# plugin, a software OpenGL driver for machines without a GPU, the atom-label font, and Qt's own
# translations (Yes, No and the key names in the student's language).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, qt6-qpa-plugins, libgl1-mesa-dri, fonts-liberation, qt6-translations-l10n")
# Qt's Wayland platform plugin: without it a Wayland session runs the program on XWayland,
# blurred on a scaled screen. X11 needs none of it, so it is no hard dependency.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
