# The browser build: `emcmake cmake` with Debian's emscripten (scripts/web.sh). It builds the
# headless set (the core, the game, the headless host and the tools) as WebAssembly, the tools
# as programs that node runs like native ones, and the web host's site when hosts/web has one.

# Debian's emscripten comes with its libraries built, in a cache it never writes to
# (/usr/share/emscripten/cache, FROZEN_CACHE): the build needs no EM_CACHE of its own, nor a
# HOME it can write to.

# The core reports a game's fault by throwing, and the hosts catch it: without these a throw
# would abort the whole program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# At link time emscripten runs its own scripts on node, which require Debian's packaged node
# modules (acorn). A node that is not Debian's own does not look in their folder.
find_path(ZORGALY_NODE_MODULES acorn PATHS /usr/share/nodejs /usr/lib/nodejs NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The folder of Debian's node modules that emscripten's tools require")
if(NOT ZORGALY_NODE_MODULES)
  message(FATAL_ERROR "Debian's node modules (node-acorn) not found: scripts/install-deps.sh --web")
endif()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${ZORGALY_NODE_MODULES})

# node itself, plain: the programs below are run as `node program.js ARGUMENTS`, no flags.
find_program(ZORGALY_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# zorgaly_run_by_node(<target>...): programs that node runs as a shell runs the native ones:
# the real file system, their exit status, a heap that grows as they need. The wasm is compiled
# as the program starts, not fetched: emscripten 3.1.6's loader would fetch() it, which node 20
# has but cannot do for a file path.
function(zorgaly_run_by_node)
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  endforeach()
endfunction()

# The site: the one folder a static web server serves as it is. The faces, the web host's page
# and program, and the browser tests all take its place from here.
set(ZORGALY_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site)

include(${CMAKE_CURRENT_LIST_DIR}/web_fonts.cmake)
zorgaly_web_fonts(${ZORGALY_WEB_SITE_DIR})
