# The site as a game a browser installs and keeps: the web app manifest with the game's icon
# at each size the desktop has it (site_manifest.py), and the service worker that keeps every
# file the site holds (write_service_worker.cmake). zorgaly_web_offline(SITE <folder> AFTER
# <target>...) writes the worker once the targets have put every other file in the folder.
function(zorgaly_web_offline)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SITE" "AFTER")
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB icons CONFIGURE_DEPENDS ${assets}/icon/*)
  add_custom_command(OUTPUT ${arg_SITE}/zorgaly.webmanifest
    COMMAND Python3::Interpreter ${here}/site_manifest.py ${arg_SITE}
    DEPENDS ${here}/site_manifest.py ${assets}/pictures.csv ${assets}/pictures.py ${icons}
    VERBATIM)
  # Every build lists the site again, as it is then; sw.js changes only when a file of the
  # site did, and then the browser takes it as a new version.
  add_custom_target(zorgaly_web_offline ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${arg_SITE} -DVERSION=${PROJECT_VERSION}
            -DTEMPLATE=${here}/page/sw.js.in -P ${here}/write_service_worker.cmake
    DEPENDS ${arg_SITE}/zorgaly.webmanifest ${here}/page/sw.js.in ${here}/write_service_worker.cmake
    COMMENT "Listing the site for its service worker"
    VERBATIM)
  add_dependencies(zorgaly_web_offline ${arg_AFTER})
endfunction()
