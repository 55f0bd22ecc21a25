# `make install` and the .deb: the executable, its window module, the level files, a desktop entry,
# the AppStream metainfo, the icons, the manual page and the licence. Debian's games layout: the
# executable in games/, the module in lib/games/bellybash, the data in share/games/bellybash. The
# prefix is CMAKE_INSTALL_PREFIX (cmake --install --prefix, or PREFIX= for make); DESTDIR stages the
# tree elsewhere. The installed binary finds the module and the levels relative to its own folder,
# so the tree can be moved as a whole.
include(GNUInstallDirs)
# Installing and packaging need only the game, not the tests and benchmarks (make builds the game first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(BELLYBASH_BIN_INSTALL_DIR games)
set(BELLYBASH_MODULE_INSTALL_DIR lib/games/bellybash)
set(BELLYBASH_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/games/bellybash)
file(RELATIVE_PATH BELLYBASH_MODULE_FROM_BIN /${BELLYBASH_BIN_INSTALL_DIR} /${BELLYBASH_MODULE_INSTALL_DIR})
file(RELATIVE_PATH BELLYBASH_LEVELS_FROM_BIN /${BELLYBASH_BIN_INSTALL_DIR} /${BELLYBASH_DATA_INSTALL_DIR}/levels)
file(RELATIVE_PATH BELLYBASH_PAGES_FROM_BIN /${BELLYBASH_BIN_INSTALL_DIR} /${BELLYBASH_DATA_INSTALL_DIR}/pages)
target_compile_definitions(bellybash_app PRIVATE BELLYBASH_INSTALLED_MODULE_DIR="${BELLYBASH_MODULE_FROM_BIN}"
                                                 BELLYBASH_INSTALLED_PAGES_DIR="${BELLYBASH_PAGES_FROM_BIN}")
file(RELATIVE_PATH BELLYBASH_CHARACTERS_FROM_BIN /${BELLYBASH_BIN_INSTALL_DIR} /${BELLYBASH_DATA_INSTALL_DIR}/characters)
file(RELATIVE_PATH BELLYBASH_LANG_FROM_BIN /${BELLYBASH_BIN_INSTALL_DIR} /${BELLYBASH_DATA_INSTALL_DIR}/lang)
target_compile_definitions(bellybash_content PRIVATE BELLYBASH_INSTALLED_LEVELS_DIR="${BELLYBASH_LEVELS_FROM_BIN}"
                                                     BELLYBASH_INSTALLED_CHARACTERS_DIR="${BELLYBASH_CHARACTERS_FROM_BIN}"
                                                     BELLYBASH_INSTALLED_LANG_DIR="${BELLYBASH_LANG_FROM_BIN}")

set(BELLYBASH_APP_ID io.github.bellybash.bellybash)
set(BELLYBASH_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/bellybash)

install(TARGETS bellybash RUNTIME DESTINATION ${BELLYBASH_BIN_INSTALL_DIR})
install(TARGETS bellybash_window LIBRARY DESTINATION ${BELLYBASH_MODULE_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/levels/ DESTINATION ${BELLYBASH_DATA_INSTALL_DIR}/levels
        FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/characters/ DESTINATION ${BELLYBASH_DATA_INSTALL_DIR}/characters
        FILES_MATCHING PATTERN "*.glb")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/lang/ DESTINATION ${BELLYBASH_DATA_INSTALL_DIR}/lang
        FILES_MATCHING PATTERN "*.tsv")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/pages/ DESTINATION ${BELLYBASH_DATA_INSTALL_DIR}/pages
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bellybash.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BELLYBASH_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright DESTINATION ${BELLYBASH_DOC_INSTALL_DIR})

# Build-time pieces of the install: the manual page from the executable's own option table, the
# changelog in the compressed form Debian expects, and the PNG icons from the one SVG. gzip -n
# leaves the time out, so two builds give the same bytes.
set(BELLYBASH_GENERATED ${CMAKE_BINARY_DIR}/generated)
add_custom_command(
  OUTPUT ${BELLYBASH_GENERATED}/bellybash.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BELLYBASH_GENERATED}
  COMMAND $<TARGET_FILE:bellybash> --man > ${BELLYBASH_GENERATED}/bellybash.6
  COMMAND gzip -9nf ${BELLYBASH_GENERATED}/bellybash.6
  DEPENDS bellybash
  COMMENT "Writing the manual page bellybash.6"
  VERBATIM)
add_custom_command(
  OUTPUT ${BELLYBASH_GENERATED}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${BELLYBASH_GENERATED}
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/debian/changelog > ${BELLYBASH_GENERATED}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/debian/changelog
  VERBATIM)
set(BELLYBASH_INSTALL_PIECES ${BELLYBASH_GENERATED}/bellybash.6.gz ${BELLYBASH_GENERATED}/changelog.gz)
install(FILES ${BELLYBASH_GENERATED}/bellybash.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BELLYBASH_GENERATED}/changelog.gz DESTINATION ${BELLYBASH_DOC_INSTALL_DIR})

# The icons need rsvg-convert (librsvg2-bin, which scripts/install-deps.sh installs); a build
# without it installs the scalable icon only.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png ${BELLYBASH_GENERATED}/icons/${size}x${size}/bellybash.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${BELLYBASH_GENERATED}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg
      DEPENDS ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg
      VERBATIM)
    list(APPEND BELLYBASH_INSTALL_PIECES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  # The window's own icon: the same SVG at 128 pixels, built into the window module, so the
  # installed game needs no file to find for it.
  set(window_icon_png ${BELLYBASH_GENERATED}/window-icon/bellybash-128.png)
  set(window_icon_header ${BELLYBASH_GENERATED}/window-icon/WindowIconPng.h)
  add_custom_command(
    OUTPUT ${window_icon_header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${BELLYBASH_GENERATED}/window-icon
    COMMAND ${RSVG_CONVERT} -w 128 -h 128 -o ${window_icon_png} ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg
    COMMAND ${CMAKE_COMMAND} -DINPUT=${window_icon_png} -DOUTPUT=${window_icon_header} -DNAME=kWindowIconPng
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg ${CMAKE_SOURCE_DIR}/cmake/EmbedBytes.cmake
    VERBATIM)
  target_sources(bellybash_window_objects PRIVATE ${window_icon_header})
  target_include_directories(bellybash_window_objects PRIVATE ${BELLYBASH_GENERATED}/window-icon)
  target_compile_definitions(bellybash_window_objects PRIVATE BELLYBASH_WINDOW_ICON)
else()
  message(STATUS "rsvg-convert not found: the PNG icons are left out of the install and the window has no icon")
endif()
# Not part of `all`: `make install` and `make package` build it, the tests do not need it.
add_custom_target(bellybash_install_pieces DEPENDS ${BELLYBASH_INSTALL_PIECES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bellybash)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual 3D runner and sumo fight game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/packaging/debian/description)
set(CPACK_PACKAGE_CONTACT "Belly Bash developers <bellybash@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/bellybash/bellybash)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Belly Bash developers <bellybash@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The shared libraries come from dpkg-shlibdeps (libfontconfig1 among them, linked by the window
# module); the fonts are found through fontconfig at run time (Comfortaa when present, DejaVu Sans
# for what it lacks) and links open through xdg-open (SDL's URL opener runs it).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-comfortaa, xdg-utils")
include(CPack)
