# Installing like a desktop program (the program, its help document, a desktop entry and the icon in
# the freedesktop places) and the Debian package built from that install.
include(GNUInstallDirs)

set(KAPU_APP_ID "OKAREMU.KAPU.FORWIN.100")  # the desktop entry's name, as the program announces itself
set(KAPU_RES ${PROJECT_SOURCE_DIR}/src/res)

install(TARGETS kapu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${KAPU_RES}/help/kapu-help.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${KAPU_RES}/desktop/${KAPU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${KAPU_RES}/icon/kapu-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KAPU_APP_ID}.png)
endforeach()
install(FILES ${KAPU_RES}/icon/kapu.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KAPU_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kapu)
set(CPACK_PACKAGE_VENDOR "KAPU developers")
set(CPACK_PACKAGE_CONTACT "KAPU developers <kapu@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drawing toy for small children")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "One window that is all canvas: draw with the mouse (pen, spray brush, \
rubber-band lines), play the keyboard like a piano (each key a tone and a shape), keep four pictures and play \
them as a flip-book. Japanese user interface.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kapu_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libsdl2-2.0-0 (>= 2.0.10), libc6, libstdc++6, fonts-ipafont-gothic")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
