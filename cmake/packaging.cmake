# Installing like a desktop program (the program, its help document, a desktop entry, the software
# centres' metadata, the icon and the manual page in the freedesktop and Debian places) and the Debian
# package built from that install.
include(GNUInstallDirs)

set(KAPU_APP_ID "OKAREMU.KAPU.FORWIN.100")  # the desktop entry's name, as the program announces itself
set(KAPU_METAINFO_ID "okaremu.kapu.forwin._100")  # the same id as AppStream spells component ids
set(KAPU_RES ${PROJECT_SOURCE_DIR}/src/res)
set(KAPU_DEBIAN ${PROJECT_SOURCE_DIR}/cmake/debian)
set(KAPU_GEN ${PROJECT_BINARY_DIR}/install-gen)

# Debian wants the manual page and the changelog compressed to the maximum and without a time stamp in
# the gzip header (so the package comes out the same on every build). Made when CMake configures, so
# that installing never depends on which targets were built.
find_program(KAPU_GZIP gzip REQUIRED)
function(kapu_gzip source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${KAPU_GZIP} -9 -n -c ${source} OUTPUT_FILE ${target} COMMAND_ERROR_IS_FATAL ANY)
endfunction()
configure_file(${KAPU_RES}/man/kapu.1.in ${KAPU_GEN}/kapu.1 @ONLY)
kapu_gzip(${KAPU_GEN}/kapu.1 ${KAPU_GEN}/kapu.1.gz)
configure_file(${KAPU_RES}/man/ja/kapu.1.in ${KAPU_GEN}/ja/kapu.1 @ONLY)
kapu_gzip(${KAPU_GEN}/ja/kapu.1 ${KAPU_GEN}/ja/kapu.1.gz)
kapu_gzip(${KAPU_DEBIAN}/changelog ${KAPU_GEN}/changelog.gz)

# Under a umask of 002 the folders would be group-writable, which Debian packages must not be.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS kapu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS kapu_wayland_lock LIBRARY DESTINATION ${KAPU_MODULE_DIR})
install(FILES ${KAPU_RES}/help/kapu-help.html ${KAPU_RES}/help/kapu-help.en.html ${KAPU_DEBIAN}/copyright ${KAPU_GEN}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${KAPU_GEN}/kapu.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KAPU_GEN}/ja/kapu.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1)
install(FILES ${KAPU_RES}/desktop/${KAPU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KAPU_RES}/desktop/${KAPU_METAINFO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The login sessions that are only the child lock: under the kiosk compositor cage, and on X11 with no
# window manager.
install(FILES ${KAPU_RES}/sessions/kapu-lock-wayland.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/wayland-sessions
        RENAME kapu-lock.desktop)
install(FILES ${KAPU_RES}/sessions/kapu-lock-x11.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions
        RENAME kapu-lock.desktop)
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
# The extended description: lines of at most 80 columns, each shown as it is written here.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "One window that is all canvas: draw with the mouse (pen, spray brush,"
  "rubber-band lines), play the keyboard like a piano (each key a tone and a"
  "shape), keep four pictures and play them as a flip-book. A child lock fills"
  "the screen and keeps the desktop's shortcuts away; a parent leaves it with"
  "Ctrl+Shift and q, u, i, t. Menus and dialogs follow the desktop's language,"
  "in English where the program does not speak it.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # kapu_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the program links come from dpkg-shlibdeps, so that each release gets its own package names
# (Debian 13 renamed several); the rest is what the program loads or reads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-ipafont-gothic, fonts-noto-core, fonts-noto-cjk, qt6-translations-l10n, qt6-wayland")
# The sound libraries are opened while the program runs, not linked, so dpkg-shlibdeps cannot see them:
# their packages are those that hold the files the outputs open on this release.
find_program(KAPU_DPKG_QUERY dpkg-query)
if(KAPU_WITH_SOUND AND KAPU_DPKG_QUERY)
  foreach(library ${PULSE_LIBDIR}/libpulse.so.0 ${ALSA_LIBDIR}/libasound.so.2)
    execute_process(COMMAND ${KAPU_DPKG_QUERY} -S ${library} OUTPUT_VARIABLE owner RESULT_VARIABLE status
                    ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "No installed package holds ${library}, which the program opens for its sound")
    endif()
    string(REGEX REPLACE "^([^:,]+).*" "\\1" package "${owner}")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
  endforeach()
endif()
# The Wayland login session runs the program under cage, on cage's X server (Xwayland), where touch reaches
# it at once; the File menu hands the pictures' folder to the desktop through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cage, xwayland, xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)  # control files 0644, as dpkg-deb wants
include(CPack)
