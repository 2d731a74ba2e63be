# The layers, kept by the build: one library per layer, and each library sees the headers of
# what it links and nothing else.
#
# The sources spell their includes from the project root ("battle/roles.h"), but the root is no
# include path of any target. Instead each library's public include folder is a folder of its
# own in the build tree, layers/<library>/, holding links to that library's own headers under
# their folder's name (layers/zorgaly_battle/battle/roles.h). An include across the layers, the
# core of battle/ or the lab of a host, fails to compile: "battle/roles.h: No such file or
# directory".

# zorgaly_own_headers(<library> <pattern>... [EXCEPT <header>...])
# Gives <library> the headers that match the patterns (paths from the project root, such as
# lab/*.h), less the EXCEPT ones. A header added later to a folder is picked up by the next build.
function(zorgaly_own_headers library)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCEPT")
  list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  if(arg_EXCEPT)
    list(REMOVE_ITEM headers ${arg_EXCEPT})
  endif()
  set(root ${PROJECT_BINARY_DIR}/layers/${library})

  # A link to a header since removed, or given to another library, would still be found there.
  file(GLOB_RECURSE links LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  foreach(link IN LISTS links)
    if(NOT link IN_LIST headers)
      file(REMOVE ${root}/${link})
    endif()
  endforeach()
  foreach(header IN LISTS headers)
    set(link ${root}/${header})
    set(target "")
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target)
    endif()
    if(NOT target STREQUAL ${PROJECT_SOURCE_DIR}/${header})
      get_filename_component(folder ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(REMOVE ${link})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${link} SYMBOLIC)
    endif()
  endforeach()

  get_target_property(type ${library} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${library} INTERFACE ${root})
  else()
    target_include_directories(${library} PUBLIC ${root})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZORGALY_OWNED_HEADERS ${headers})
endfunction()

# Every header under the given folders must belong to a library; one that does not could not be
# included by anything, and the compiler's "No such file" would not say why.
function(zorgaly_check_headers_owned)
  list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE patterns)
  list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  get_property(owned GLOBAL PROPERTY ZORGALY_OWNED_HEADERS)
  list(REMOVE_ITEM headers ${owned})
  if(headers)
    list(JOIN headers "\n  " unowned)
    message(FATAL_ERROR "These headers belong to no library, so nothing can include them:\n  ${unowned}\n"
                        "Give each to the library of its folder: zorgaly_own_headers(<library> <folder>/*.h) "
                        "in that folder's CMakeLists.txt (cmake/layers.cmake).")
  endif()
endfunction()
