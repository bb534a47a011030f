# Install layout, desktop integration and the Debian package.
#
#   <prefix>/bin/castrel, castrel-feed                the editor and the command-line tool
#   <prefix>/share/castrel/                            Iam/, Templates/, help/, language modules
#   <prefix>/share/applications, metainfo, icons, mime  desktop entry, AppStream data, icon, MIME rules
#   <prefix>/share/man/man1                             manual pages
#
# In the build tree the editor finds its files beside itself (build/bin); installed, it
# finds them in <prefix>/share/castrel (base/app_paths.cpp, castrel_config.h.in).

include(GNUInstallDirs)

set(CASTREL_APP_ID de.orvanta.Castrel)
set(CASTREL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/castrel)
set(CASTREL_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(CASTREL_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# Manual pages and the package's change log are installed compressed, as Debian wants.
find_program(CASTREL_GZIP gzip REQUIRED)
function(castrel_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "\"$1\" -9 -n -c \"$2\" > \"$3\"" gzip ${CASTREL_GZIP} ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(_castrel_gz_dir ${CMAKE_BINARY_DIR}/packaging/gz)
file(MAKE_DIRECTORY ${_castrel_gz_dir})
foreach(page castrel castrel-feed)
  castrel_gzip(${CASTREL_PACKAGING_DIR}/man/${page}.1 ${_castrel_gz_dir}/${page}.1.gz)
endforeach()
castrel_gzip(${CASTREL_PACKAGING_DIR}/changelog ${_castrel_gz_dir}/changelog.gz)
add_custom_target(castrel_compressed_docs ALL DEPENDS
  ${_castrel_gz_dir}/castrel.1.gz ${_castrel_gz_dir}/castrel-feed.1.gz ${_castrel_gz_dir}/changelog.gz)

install(TARGETS castrel-feed RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${_castrel_gz_dir}/castrel-feed.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${_castrel_gz_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/castrel)
# The licence, in the Debian package's machine-readable form.
install(FILES ${CASTREL_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/castrel)

# The desktop files are made and validated in every build; they are installed only with
# the editor they describe.
configure_file(${CASTREL_PACKAGING_DIR}/${CASTREL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${CASTREL_APP_ID}.metainfo.xml @ONLY)

# PNG icons in the usual theme sizes, drawn from the one SVG source.
find_program(CASTREL_RSVG_CONVERT rsvg-convert)
set(_castrel_icon_svg ${CASTREL_PACKAGING_DIR}/icons/${CASTREL_APP_ID}.svg)
set(_castrel_icon_root ${CMAKE_BINARY_DIR}/packaging/icons/hicolor)
set(_castrel_pngs)
if(CASTREL_RSVG_CONVERT)
  foreach(size ${CASTREL_ICON_SIZES})
    set(png ${_castrel_icon_root}/${size}x${size}/apps/${CASTREL_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_castrel_icon_root}/${size}x${size}/apps
      COMMAND ${CASTREL_RSVG_CONVERT} --width=${size} --height=${size} --format=png
              --output=${png} ${_castrel_icon_svg}
      DEPENDS ${_castrel_icon_svg}
      COMMENT "Drawing the ${size}x${size} application icon"
      VERBATIM)
    list(APPEND _castrel_pngs ${png})
  endforeach()
  add_custom_target(castrel_icons ALL DEPENDS ${_castrel_pngs})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) not found: only the SVG icon is installed")
endif()

if(TARGET castrel)
  install(TARGETS castrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${_castrel_gz_dir}/castrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  # Welcome page, stylesheet templates, help and whatever else ships beside the program.
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/runtime/ DESTINATION ${CASTREL_INSTALL_DATADIR})
  # Language modules made by the build beside the program ("castrel.ENU", "castrel.EN").
  install(CODE "
    file(GLOB _modules LIST_DIRECTORIES false
         \"${CMAKE_BINARY_DIR}/bin/castrel.[A-Z][A-Z]\" \"${CMAKE_BINARY_DIR}/bin/castrel.[A-Z][A-Z][A-Z]\")
    if(_modules)
      file(INSTALL \${_modules} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CASTREL_INSTALL_DATADIR}\")
    endif()")

  install(FILES ${CASTREL_PACKAGING_DIR}/${CASTREL_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/${CASTREL_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CASTREL_PACKAGING_DIR}/${CASTREL_APP_ID}.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${CASTREL_APP_ID}.xml)
  install(FILES ${_castrel_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  if(_castrel_pngs)
    install(DIRECTORY ${_castrel_icon_root}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  endif()
endif()

if(CASTREL_BUILD_TESTS)
  find_program(CASTREL_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(CASTREL_APPSTREAMCLI appstreamcli)
  if(CASTREL_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file_validate
             COMMAND ${CASTREL_DESKTOP_FILE_VALIDATE} ${CASTREL_PACKAGING_DIR}/${CASTREL_APP_ID}.desktop)
    set_tests_properties(desktop_file_validate PROPERTIES LABELS packaging)
  else()
    message(WARNING "desktop-file-validate (desktop-file-utils) not found: the desktop entry is not checked")
  endif()
  if(CASTREL_APPSTREAMCLI)
    add_test(NAME appstream_validate
             COMMAND ${CASTREL_APPSTREAMCLI} validate --no-net
                     ${CMAKE_BINARY_DIR}/packaging/${CASTREL_APP_ID}.metainfo.xml)
    set_tests_properties(appstream_validate PROPERTIES LABELS packaging)
  else()
    message(WARNING "appstreamcli (appstream) not found: the AppStream data is not checked")
  endif()

  # Installs into a scratch prefix and runs the installed programs from there: castrel-feed
  # on a sample feed, the editor under Xvfb opening, saving (Ctrl+S) and quitting (Ctrl+Q).
  add_test(NAME install_tree
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh
                   ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CASTREL_APP_ID} $<TARGET_EXISTS:castrel> files)
  # Watches where the installed editor looks for its welcome page, templates, help and
  # language modules: in <prefix>/share/castrel, not beside the program.
  add_test(NAME install_finds_resources
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/install_test.sh
                   ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${CASTREL_APP_ID} $<TARGET_EXISTS:castrel> lookups)
  set_tests_properties(install_tree install_finds_resources PROPERTIES LABELS packaging TIMEOUT 300
                       RUN_SERIAL TRUE)
endif()

# Debian package: `cpack -G DEB` in the build folder gives castrel_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME castrel)
set(CPACK_PACKAGE_VENDOR Orvanta)
set(CPACK_PACKAGE_CONTACT "Castrel developers <dev@castrel.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.orvanta.de/castrel/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for RSS feeds and podcast feeds")
# Debian wraps the long description itself only badly: keep its lines short.
set(CPACK_PACKAGE_DESCRIPTION [=[Castrel creates and edits web feeds: the channel with its title, link,
description, language, categories, logo, skip times and podcast properties,
and its entries with title, link, HTML description, date, GUID and enclosure.
It shows the generated XML and a stylesheet rendering of it. It reads and
writes RSS 0.91, RSS 0.92, RSS 2.0 and RSS 2.0 with the iTunes podcast tags.
The interface is German, with an English language module.
.
The package also holds castrel-feed, a command-line tool for scripting feeds.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Shared libraries are found by dpkg-shlibdeps (Debian's WebEngine symbols bring in its
# helper process too); listed here is what the program loads without linking it: the
# SVG icon plugins, and the MIME database that its rules extend.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET castrel)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, shared-mime-info")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, desktop-file-utils")
endif()
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
