# `make install` and the .deb: the executable, its window module, the level files, a desktop entry
# and the icon. The prefix is CMAKE_INSTALL_PREFIX (cmake --install --prefix, or PREFIX= for make);
# DESTDIR stages the tree elsewhere. The installed binary finds the module and the levels relative
# to its own folder, so the tree can be moved as a whole.
include(GNUInstallDirs)
# Installing and packaging need only the game, not the tests and benchmarks (make builds the game first).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(BELLYBASH_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/bellybash)
file(RELATIVE_PATH BELLYBASH_MODULE_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${BELLYBASH_MODULE_INSTALL_DIR})
target_compile_definitions(bellybash_app PRIVATE BELLYBASH_INSTALLED_MODULE_DIR="${BELLYBASH_MODULE_FROM_BIN}")

install(TARGETS bellybash RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS bellybash_window LIBRARY DESTINATION ${BELLYBASH_MODULE_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/levels/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bellybash/levels
        FILES_MATCHING PATTERN "*.json")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/characters/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bellybash/characters
        FILES_MATCHING PATTERN "*.glb")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bellybash.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/bellybash.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bellybash)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual 3D runner and sumo fight game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Belly Bash developers <bellybash@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries come from dpkg-shlibdeps; the font is read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
