# Installed layout and the Debian package: the program in bin/, its assets (packaged and
# generated, with the shipped catalogue) in share/games/animal-swap/ where it looks for them
# first, the desktop entry, hicolor icons and AppStream metainfo; `cpack -G DEB` wraps the same
# tree. Nothing is installed into the player's data folder: docs/desktop.md says why.

set(ANIMAL_SWAP_APP_ID io.animalswap.AnimalSwap)

install(TARGETS animal-swap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${ANIMAL_SWAP_ASSETS_INSTALL_DIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION ${ANIMAL_SWAP_ASSETS_INSTALL_DIR} OPTIONAL)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/animal-swap.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/animal-swap.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon/animal-swap.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${ANIMAL_SWAP_APP_ID}.metainfo.xml
               ${PROJECT_BINARY_DIR}/packaging/${ANIMAL_SWAP_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${ANIMAL_SWAP_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's dependencies are read off the installed program by dpkg-shlibdeps, so they
# name exactly the Debian runtime libraries it links (SDL2 and its font part, SQLite,
# fmt and the C and C++ runtimes).
set(CPACK_PACKAGE_NAME animal-swap)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Animal Swap maintainers <maintainers@animal-swap.invalid>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY animal-swap)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not stripped: the program's line tables name the callers in its log lines (CMethodUtil).
set(CPACK_STRIP_FILES OFF)
include(CPack)
