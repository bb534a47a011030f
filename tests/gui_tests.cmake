# Qt Test executables: tests/<folder>/<name>_test.cpp links the library of its folder.
set(CASTREL_GUI_TEST_ENV
  "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu --no-sandbox;TZ=Europe/Berlin;LANG=de_DE.UTF-8")

# castrel_gui_tests(folder library)
function(castrel_gui_tests folder library)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*_test.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${library} Qt6::Test)
    target_compile_definitions(${name} PRIVATE CASTREL_TEST_DATA="${CASTREL_TEST_DATA}"
                               CASTREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               CASTREL_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    castrel_warnings(${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${CASTREL_GUI_TEST_ENV}" TIMEOUT 300
                         LABELS gui)
  endforeach()
endfunction()

castrel_gui_tests(base castrel_base)
castrel_gui_tests(settings castrel_settings)
castrel_gui_tests(preview castrel_preview)
castrel_gui_tests(webinfo castrel_webinfo)
# The translation of the core's failures raises one of every core library, and reads the
# check's messages.
target_link_libraries(core_messages_test PRIVATE castrel_sheets castrel_check)
castrel_gui_tests(entry castrel_entry)
castrel_gui_tests(editor castrel_editor)
castrel_gui_tests(shell castrel_shell)
# The field table's test runs the check on what the window wrote into the model.
target_link_libraries(field_table_test PRIVATE castrel_check)
add_dependencies(field_table_test castrel-feed)
add_dependencies(keyboard_test castrel)
