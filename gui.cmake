# The editor: GUI libraries, one per layer, so that each can be built and tested alone.
#   castrel_base    settings/, shell/common/   shared services and the settings
#   castrel_entry   entry/                     the entry editor and the converter
#   castrel_preview preview/, shell/feedtools/ the code preview and the feed tools
#   castrel_webinfo webinfo/, shell/startpage/ info and update requests, start page
#   castrel_shell   shell/, editor/            main window, document window, start-up
# Window layouts live in resources/ui; a layout belongs to the library named by its prefix
# (base_*.ui, entry_*.ui, preview_*.ui, webinfo_*.ui, shell_*.ui).

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Network WebEngineWidgets WebChannel
             PrintSupport Test LinguistTools)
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
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dir ${ARG_DIRS})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  target_link_libraries(${name} PUBLIC castrel_model Qt6::Widgets Qt6::Network ${ARG_LIBS})
  castrel_warnings(${name})
endfunction()

find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
find_package(Qt6Keychain QUIET)

castrel_gui_library(castrel_base PREFIX base DIRS settings shell/common
  LIBS PkgConfig::SODIUM)
set(CASTREL_HOMEPAGE_URL "https://www.orvanta.de/castrel/" CACHE STRING
    "Product home page opened by \"Castrel Homepage\" and shown in About")
target_compile_definitions(castrel_base PRIVATE CASTREL_HOMEPAGE_URL="${CASTREL_HOMEPAGE_URL}")
if(Qt6Keychain_FOUND)
  target_link_libraries(castrel_base PUBLIC qt6keychain)
  target_compile_definitions(castrel_base PUBLIC CASTREL_HAVE_KEYCHAIN)
endif()
castrel_gui_library(castrel_entry PREFIX entry DIRS entry
  LIBS castrel_base Qt6::WebEngineWidgets Qt6::WebChannel QScintilla::QScintilla)
# The entry editor's upload assistant reads the playing time of media files.
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(castrel_entry PUBLIC PkgConfig::TAGLIB)
castrel_gui_library(castrel_preview PREFIX preview DIRS preview shell/feedtools
  LIBS castrel_base Qt6::WebEngineWidgets QScintilla::QScintilla)
file(GLOB _webinfo_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/webinfo/*.cpp
     ${CMAKE_SOURCE_DIR}/shell/startpage/*.cpp)
if(_webinfo_sources)
  # The info service and the start page that uses it.
  castrel_gui_library(castrel_webinfo PREFIX webinfo DIRS webinfo shell/startpage
    LIBS castrel_base Qt6::WebEngineWidgets)
  set(CASTREL_UPDATE_SERVER "https://update.orvanta.de" CACHE STRING
      "Maker's update server with the info page iam/get.html and the update page update.html")
  target_compile_definitions(castrel_webinfo PRIVATE CASTREL_UPDATE_SERVER="${CASTREL_UPDATE_SERVER}")
  set(CASTREL_WEBINFO castrel_webinfo)
endif()
include(${CMAKE_SOURCE_DIR}/resources/translations/translations.cmake)
castrel_gui_library(castrel_shell PREFIX shell DIRS shell editor
  LIBS castrel_base castrel_entry castrel_preview ${CASTREL_WEBINFO} Qt6::WebEngineWidgets)

if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_executable(castrel app/main.cpp)
  target_link_libraries(castrel PRIVATE castrel_shell)
  castrel_warnings(castrel)
endif()

# Files that the program finds beside itself (welcome page, templates, help, translations).
if(EXISTS ${CMAKE_SOURCE_DIR}/resources/runtime)
  file(GLOB_RECURSE _runtime_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources/runtime
       ${CMAKE_SOURCE_DIR}/resources/runtime/*)
  foreach(f ${_runtime_files})
    configure_file(${CMAKE_SOURCE_DIR}/resources/runtime/${f} ${CMAKE_BINARY_DIR}/bin/${f} COPYONLY)
  endforeach()
endif()
