# The site's faces (scripts/web/make_fonts.py): WOFF2 subsets of Debian's faces in site/fonts/
# and site/fonts.css naming them as the designs do, from the Qt host's table of faces.
#   zorgaly_web_fonts(<site folder>)  adds the target zorgaly_web_fonts, built with every build

function(zorgaly_web_fonts site)
  # Debian's python, where python3-fonttools and python3-brotli put their modules.
  find_program(ZORGALY_FONTS_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(ZORGALY_FONTS_PYTHON)
    execute_process(COMMAND ${ZORGALY_FONTS_PYTHON} -c "import fontTools.subset, brotli"
                    RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT ZORGALY_FONTS_PYTHON OR missing)
    message(FATAL_ERROR "The site's faces need Debian's python3 with fontTools and brotli: scripts/install-deps.sh --web")
  endif()
  set(table ${PROJECT_SOURCE_DIR}/hosts/qt/fonts.cpp)
  set(script ${PROJECT_SOURCE_DIR}/scripts/web/make_fonts.py)
  add_custom_command(OUTPUT ${site}/fonts.css
    COMMAND ${ZORGALY_FONTS_PYTHON} ${script} ${table} ${site}
    DEPENDS ${script} ${table}
    COMMENT "Making the site's faces (WOFF2, Latin and Cyrillic)"
    VERBATIM)
  add_custom_target(zorgaly_web_fonts ALL DEPENDS ${site}/fonts.css)
endfunction()
