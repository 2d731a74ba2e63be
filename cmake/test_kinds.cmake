# Every test has one kind, its ctest label, so that a part of the suite can be run by what it
# tests (ctest -L unit) and ./test.sh --quick can leave the slow kinds out:
#   unit      the core on small designs and the game's tables (GoogleTest, tests/unit)
#   scenario  the game's rules played by scenario files on the headless host
#   monkey    random play with every invariant checked after every event
#   tools     the tools' command lines, output and exit status
#   qt        the Qt host on the offscreen platform and on Xvfb (tests/qt)
#   e2e       the real program as a player and a screen reader meet it (tests/e2e)
#   install   what an installation puts where, and the Debian package (built, so slow)
#   wayland   the game on a headless Wayland compositor
#   bench     the benchmarks' own inputs, checked
#   windows   the Windows build's program file, real windows and packages, under Wine (tests/windows)
#   web       the browser build: its scenario runner under node against the native one, the page in
#             headless Chromium (tests/web, scripts/web.sh)
set(ZORGALY_TEST_KINDS unit scenario monkey tools qt e2e install wayland bench windows web)

# zorgaly_add_test(NAME <name> KIND <kind> COMMAND <command>... [any other add_test argument])
# add_test with the kind's label set.
function(zorgaly_add_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;KIND" "")
  if(NOT arg_NAME)
    message(FATAL_ERROR "zorgaly_add_test: NAME missing")
  endif()
  zorgaly_refuse_kind(${arg_NAME} "${arg_KIND}")
  add_test(NAME ${arg_NAME} ${arg_UNPARSED_ARGUMENTS})
  set_tests_properties(${arg_NAME} PROPERTIES LABELS ${arg_KIND})
  set_property(GLOBAL APPEND PROPERTY ZORGALY_KINDED_TESTS ${arg_NAME})
  # Labels set over afterwards in the same folder would take the kind away again. (A deferred
  # call's arguments are read when it runs, so the names are written into it now.)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL zorgaly_check_kind_kept [[${arg_NAME}]] [[${arg_KIND}]])")
endfunction()

# Stops the configure where a test's kind is none of the kinds.
function(zorgaly_refuse_kind test kind)
  if(NOT kind IN_LIST ZORGALY_TEST_KINDS)
    list(JOIN ZORGALY_TEST_KINDS ", " kinds)
    if(kind STREQUAL "")
      set(what "no kind (${kinds})")
    else()
      set(what "the kind \"${kind}\", which is none of ${kinds}")
    endif()
    message(FATAL_ERROR "The test ${test} has ${what}. "
                        "Add tests with zorgaly_add_test(NAME ... KIND <kind> COMMAND ...) "
                        "(cmake/test_kinds.cmake), or add a kind there.")
  endif()
endfunction()

function(zorgaly_check_kind_kept test kind)
  get_test_property(${test} LABELS labels)
  if(NOT kind IN_LIST labels)
    message(FATAL_ERROR "The test ${test} lost its kind \"${kind}\": its LABELS were set to \"${labels}\" "
                        "after zorgaly_add_test. Append to them instead (set_property(TEST ... APPEND PROPERTY LABELS ...)).")
  endif()
endfunction()

# After every folder is read: a test added with plain add_test has no kind, and every labelled
# run (./test.sh --quick, ctest -L ...) would leave it out.
function(zorgaly_check_every_test_has_a_kind directory)
  get_property(tests DIRECTORY ${directory} PROPERTY TESTS)
  get_property(kinded GLOBAL PROPERTY ZORGALY_KINDED_TESTS)
  foreach(test IN LISTS tests)
    if(NOT test IN_LIST kinded)
      zorgaly_refuse_kind(${test} "")
    endif()
  endforeach()
  get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    zorgaly_check_every_test_has_a_kind(${folder})
  endforeach()
endfunction()
