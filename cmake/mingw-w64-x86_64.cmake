# Building for Windows x86-64 on Debian with MinGW-w64 (g++-mingw-w64-x86-64-posix: the
# "posix" compilers, whose C++ library has std::thread).
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DZORGALY_WINDOWS_QT=<Qt for Windows> ...
#
# ZORGALY_WINDOWS_QT is where Qt for Windows is installed (scripts/windows-qt.sh builds it);
# Qt's host tools (moc, rcc, uic) are the build machine's own, from QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_OBJDUMP ${mingw_triplet}-objdump)

# Headers, libraries and CMake packages come from the Windows side only; programs run
# during the build from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORGALY_WINDOWS_QT)
if(ZORGALY_WINDOWS_QT)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${ZORGALY_WINDOWS_QT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
