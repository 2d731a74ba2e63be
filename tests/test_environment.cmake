# The platform the Qt host's tests run on: offscreen on Linux, so that no display is needed;
# Windows' own in the Windows build (under Wine on a virtual X display), where the point is
# to see the host on that system's windows.
if(WIN32)
  set(ZORGALY_QT_TEST_PLATFORM windows)
else()
  set(ZORGALY_QT_TEST_PLATFORM offscreen)
endif()

# Windows keeps one active window for the whole desktop, and under Wine every program of the
# prefix shares it: two tests with windows at once would take the activation and the keyboard
# from each other. Called at the end of a folder whose tests show windows: in the Windows build
# they take turns.
function(one_windows_desktop_at_a_time)
  if(WIN32)
    get_property(tests DIRECTORY PROPERTY TESTS)
    set_tests_properties(${tests} PROPERTIES RESOURCE_LOCK windows_desktop)
  endif()
endfunction()

# What a desktop session sets to tune Qt for its own screen and looks (scale factors, font
# resolution, style and platform theme, which desktop it is) must not reach the tests: on a
# developer's KDE or high-resolution desktop the screens would be measured at another size
# than the designs. A test that wants a scale says so in its own ENVIRONMENT, which is kept.
set(ZORGALY_DESKTOP_TUNING
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
  QT_USE_PHYSICAL_DPI QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
  XDG_CURRENT_DESKTOP XDG_SESSION_TYPE DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID)

# Called at the end of each CMakeLists.txt that adds tests: applies to that directory's tests.
function(keep_desktop_tuning_out)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    set(unset "")
    foreach(variable IN LISTS ZORGALY_DESKTOP_TUNING)
      if(NOT "${environment}" MATCHES "(^|;)${variable}=")
        list(APPEND unset "${variable}=unset:")
      endif()
    endforeach()
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${unset})
  endforeach()
endfunction()

# A desktop session gives every program a runtime folder of its own (XDG_RUNTIME_DIR); CI and a
# bare shell give none, and Qt then falls back to a shared /tmp/runtime-<user>. The tests of a
# folder get one of their own in the build tree, as a session would give. Without it, under
# the sanitizers, LeakSanitizer's check at the exit of the keyboard test crashed (its tracer
# read a bogus range of the main thread's dynamic TLS), every time, before judging any leak.
# Called at the end of a CMakeLists.txt whose tests run Qt; a test that sets its own keeps it.
function(give_tests_a_runtime_folder)
  if(WIN32)
    return()
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/runtime)
  file(MAKE_DIRECTORY ${folder})
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} ENVIRONMENT environment)
    if(NOT "${environment}" MATCHES "(^|;)XDG_RUNTIME_DIR=")
      set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT XDG_RUNTIME_DIR=${folder})
    endif()
  endforeach()
endfunction()
