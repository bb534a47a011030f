# The English language module: castrel_en.ts compiled into "castrel.EN" beside the program.
# The program looks for "castrel.<three letters>" first (castrel.ENU, castrel.ENG, ...),
# then for the first two letters, so this one file serves every English locale.
# Update the texts with tools/update-translations.sh.
set(CASTREL_TS ${CMAKE_SOURCE_DIR}/resources/translations/castrel_en.ts)
set(CASTREL_EN_MODULE ${CMAKE_BINARY_DIR}/bin/castrel.EN)
add_custom_command(OUTPUT ${CASTREL_EN_MODULE}
  COMMAND Qt6::lrelease -silent -removeidentical ${CASTREL_TS} -qm ${CASTREL_EN_MODULE}
  DEPENDS ${CASTREL_TS}
  COMMENT "Building the English language module")
add_custom_target(castrel_translations ALL DEPENDS ${CASTREL_EN_MODULE})
add_dependencies(castrel_webinfo castrel_translations)
