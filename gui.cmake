# The editor: GUI libraries, one per layer and folder, so that each can be built and tested
# alone. From the bottom up:
#   castrel_base     base/      shared services: network, messages, paths, dates in controls
#   castrel_settings settings/  the settings store and dialog
#   castrel_preview  preview/   the code and stylesheet preview
#   castrel_webinfo  webinfo/   info and update requests, language modules
#   castrel_entry    entry/     the entry editor and the converter
#   castrel_editor   editor/    the document window and its entry list
#   castrel_shell    shell/     main window, start page, feed tools, start-up
# Window layouts live in resources/ui; a layout belongs to the library named by its prefix
# (base_*.ui, settings_*.ui, entry_*.ui, preview_*.ui, webinfo_*.ui, editor_*.ui, shell_*.ui).

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network WebEngineWidgets WebChannel
             QuickWidgets PrintSupport Test LinguistTools)
find_path(QSCINTILLA_INCLUDE_DIR Qsci/qsciscintilla.h PATH_SUFFIXES x86_64-linux-gnu/qt6 qt6)
find_library(QSCINTILLA_LIBRARY NAMES qscintilla2_qt6)
if(NOT QSCINTILLA_INCLUDE_DIR OR NOT QSCINTILLA_LIBRARY)
  message(FATAL_ERROR "QScintilla for Qt 6 not found (libqscintilla2-qt6-dev)")
endif()
add_library(QScintilla::QScintilla UNKNOWN IMPORTED)
set_target_properties(QScintilla::QScintilla PROPERTIES
  IMPORTED_LOCATION ${QSCINTILLA_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${QSCINTILLA_INCLUDE_DIR}
  INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
set(CASTREL_UI_DIR ${CMAKE_SOURCE_DIR}/resources/ui)

# castrel_gui_library(name PREFIX uiprefix DIRS dir... [LIBS lib...])
function(castrel_gui_library name)
  cmake_parse_arguments(ARG "" "PREFIX" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  file(GLOB ui CONFIGURE_DEPENDS ${CASTREL_UI_DIR}/${ARG_PREFIX}_*.ui)
  file(GLOB qrc CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${ARG_PREFIX}*.qrc)
  add_library(${name} STATIC ${sources} ${ui} ${qrc})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${CASTREL_UI_DIR})
  # Includes name their folder ("base/network.h"); the generated config header lives in
  # the build tree.
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC castrel_model Qt6::Widgets Qt6::Network ${ARG_LIBS})
  castrel_warnings(${name})
endfunction()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
option(CASTREL_WITH_KEYCHAIN "Keep the key of protected passwords in the Secret Service" ON)
if(CASTREL_WITH_KEYCHAIN)
  find_package(Qt6Keychain REQUIRED)
endif()

set(CASTREL_HOMEPAGE_URL "https://www.orvanta.de/castrel/" CACHE STRING
    "Product home page opened by \"Castrel Homepage\" and shown in About")
set(CASTREL_UPDATE_SERVER "https://update.orvanta.de" CACHE STRING
    "Maker's update server with the info page iam/get.html and the update page update.html")
# Where the installed editor finds its data files: relative to its own folder, so that a
# prefix moved elsewhere still works, and as the configured absolute path.
include(GNUInstallDirs)
file(RELATIVE_PATH CASTREL_DATADIR_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/castrel)
set(CASTREL_INSTALLED_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/castrel)
configure_file(${CMAKE_SOURCE_DIR}/castrel_config.h.in
               ${CMAKE_BINARY_DIR}/generated/castrel_config.h)

castrel_gui_library(castrel_base PREFIX base DIRS base LIBS castrel_transfer)
castrel_gui_library(castrel_settings PREFIX settings DIRS settings
  LIBS castrel_base PkgConfig::SODIUM $<$<BOOL:${CASTREL_WITH_KEYCHAIN}>:qt6keychain>)
castrel_gui_library(castrel_preview PREFIX preview DIRS preview
  LIBS castrel_base Qt6::WebEngineWidgets QScintilla::QScintilla)
castrel_gui_library(castrel_webinfo PREFIX webinfo DIRS webinfo
  LIBS castrel_base Qt6::WebEngineWidgets)
# The entry editor's upload assistant reads the playing time of media files.
castrel_gui_library(castrel_entry PREFIX entry DIRS entry
  LIBS castrel_settings Qt6::WebEngineWidgets Qt6::WebChannel Qt6::QuickWidgets QScintilla::QScintilla
       PkgConfig::TAGLIB)
include(${CMAKE_SOURCE_DIR}/resources/translations/translations.cmake)
castrel_gui_library(castrel_editor PREFIX editor DIRS editor
  LIBS castrel_entry castrel_settings castrel_sheets)
castrel_gui_library(castrel_shell PREFIX shell DIRS shell
  LIBS castrel_editor castrel_settings castrel_preview castrel_webinfo castrel_check
       Qt6::WebEngineWidgets)

add_executable(castrel app/main.cpp)
target_link_libraries(castrel PRIVATE castrel_shell)
castrel_warnings(castrel)

# Files that the program finds beside itself (welcome page, templates, help, translations).
file(GLOB_RECURSE _runtime_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources/runtime
     ${CMAKE_SOURCE_DIR}/resources/runtime/*)
foreach(f ${_runtime_files})
  configure_file(${CMAKE_SOURCE_DIR}/resources/runtime/${f} ${CMAKE_BINARY_DIR}/bin/${f} COPYONLY)
endforeach()
