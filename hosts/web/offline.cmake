# The site as a game a browser installs and keeps: the web app manifest with the game's icon
# at each size the picture table gives it, and the service worker that keeps every file the
# site holds. zorgaly_web_offline(SITE <folder> AFTER <target>) adds the target
# zorgaly_web_offline, which writes the worker once <target> has put every other file of the
# site in <folder>.
function(zorgaly_web_offline)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "SITE;AFTER" "")
  if(NOT ZORGALY_DESKTOP_ICON_FILES)
    message(FATAL_ERROR "zorgaly_web_offline: the icons come from assets/ (ZORGALY_DESKTOP_ICON_FILES): add assets first")
  endif()
  set(page ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/page)

  set(icons "")
  set(entries "")
  foreach(icon size IN ZIP_LISTS ZORGALY_DESKTOP_ICON_FILES ZORGALY_DESKTOP_ICON_SIZES)
    get_filename_component(file ${icon} NAME)
    if(size STREQUAL "-")
      set(sizes any)
      set(type image/svg+xml)
    else()
      set(sizes ${size}x${size})
      set(type image/png)
    endif()
    list(APPEND entries "    {\"src\": \"icons/${file}\", \"sizes\": \"${sizes}\", \"type\": \"${type}\"}")
    set(copy ${arg_SITE}/icons/${file})
    add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${icon} ${copy} DEPENDS ${icon} VERBATIM)
    list(APPEND icons ${copy})
  endforeach()
  list(JOIN entries ",\n" ZORGALY_MANIFEST_ICONS)
  configure_file(${page}/zorgaly.webmanifest.in ${arg_SITE}/zorgaly.webmanifest @ONLY)

  # Every build looks at the site again (the worker's list is the site's files as they are
  # then); the worker's file changes only when a file of the site did.
  add_custom_target(zorgaly_web_offline ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${arg_SITE} -DVERSION=${PROJECT_VERSION}
            -DTEMPLATE=${page}/sw.js.in -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/write_service_worker.cmake
    DEPENDS ${icons} ${page}/sw.js.in
    COMMENT "Listing the site for its service worker"
    VERBATIM)
  add_dependencies(zorgaly_web_offline ${arg_AFTER})
endfunction()
