# The Windows packages, made from the install rules (cmake --build <build> --target windows_packages):
#   zorgaly-<version>-win64.zip   one folder that runs where it is unpacked
#   zorgaly-<version>-setup.exe   an installer (NSIS) for the player or for every user
# Both hold the program, Qt's libraries and the plugins the game uses (the Windows platform,
# the GIF and JPEG readers), MinGW's runtime, and the licences these ask to travel with them.

set(ZORGALY_INSTALL_BINDIR . CACHE STRING "Where the program is installed, under the prefix")
set(zorgaly_windows_package zorgaly-${PROJECT_VERSION}-win64)

install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QGifPlugin> $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)

# The compiler's runtime: its C++ library, its support library and the threads under them.
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} knows no ${library}")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# Qt: the LGPL and Debian's record of the libraries bundled in it; GCC's runtime: the GPL with
# its runtime library exception; winpthreads: its own terms, in MinGW-w64's record.
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/qt)
install(FILES /usr/share/doc/gcc-mingw-w64-base/copyright DESTINATION licenses RENAME gcc-runtime.txt)
install(FILES /usr/share/doc/mingw-w64-x86-64-dev/copyright DESTINATION licenses RENAME mingw-w64-winpthreads.txt)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../debian/copyright DESTINATION licenses RENAME zorgaly.txt)

# `cmake --install --strip` strips what the build made; the libraries come with their symbols
# (the compiler's C++ library with its debugging information, 23 MB of 24).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE libraries \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${libraries} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

find_program(ZORGALY_MAKENSIS makensis)
set(stage ${CMAKE_BINARY_DIR}/packages/stage)
set(installer ${CMAKE_BINARY_DIR}/packages/zorgaly-${PROJECT_VERSION}-setup.exe)
add_custom_target(windows_packages
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${stage}/${zorgaly_windows_package} --strip
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/packages/${zorgaly_windows_package}.zip
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}
          ${CMAKE_COMMAND} -E tar cf ../${zorgaly_windows_package}.zip --format=zip ${zorgaly_windows_package}
  COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage}/${zorgaly_windows_package} -DOUT=${stage}
          -P ${CMAKE_CURRENT_LIST_DIR}/nsis_file_lists.cmake
  COMMAND ${ZORGALY_MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${PROJECT_VERSION}
          -DSTAGE=${stage}/${zorgaly_windows_package} -DLISTS=${stage} -DOUTFILE=${installer}
          -DICON=${PROJECT_SOURCE_DIR}/assets/icon/zorgaly.ico
          ${CMAKE_CURRENT_LIST_DIR}/zorgaly.nsi
  DEPENDS zorgaly
  COMMENT "Packages: ${zorgaly_windows_package}.zip and zorgaly-${PROJECT_VERSION}-setup.exe"
  VERBATIM)
