#!/usr/bin/env bash
# The game for Windows x86-64, built and tested on this Debian machine: installs what is
# missing (scripts/install-deps.sh --windows), builds Qt for Windows once into a cache
# (scripts/windows/qt.sh), builds the game, its tools and tests with MinGW-w64 into
# build-windows/ (or $WINDOWS_BUILD_DIR), makes the packages, and runs the tests under Wine
# on a virtual X display, in a Wine prefix of its own made for this run:
#
#   build-windows/packages/zorgaly-<version>-win64.zip
#   build-windows/packages/zorgaly-<version>-setup.exe
#
#   scripts/windows.sh [ctest arguments]     e.g. scripts/windows.sh -R windows/
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
build="${WINDOWS_BUILD_DIR:-build-windows}"

scripts/install-deps.sh --windows
qt="$(scripts/windows/qt.sh)"

echo "== Windows build ($build, Qt from $qt) =="
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DZORGALY_WINDOWS_QT="$qt" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/scripts/windows/wine-run.sh" \
  -DZORGALY_WERROR=ON -DZORGALY_TESTS=ON >/dev/null
cmake --build "$build" --parallel
cmake --build "$build" --target windows_packages

echo "== Windows tests under Wine =="
run="$(mktemp -d)"
cleanup() {
  [[ -n "${WINEPREFIX:-}" ]] && wineserver -k 2>/dev/null || true
  [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$run"
}
trap cleanup EXIT
# A display of its own, whatever number is free, that never resets: Wine's programs come and go
# on it, and a server starting afresh as its last client leaves drops any that connects meanwhile.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$run/display" >"$run/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s "$run/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$run/display")"
# A fresh 64-bit Wine prefix, without the .NET and browser engines it would offer to download
# and without copying Start-menu entries into the desktop's own menu under $HOME.
export WINEPREFIX="$run/wine" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WAYLAND_DISPLAY
# Qt's and the compiler's libraries for the programs of the build (the packages carry their own).
windows_path() { local p="$1"; echo "Z:${p//\//\\}"; }
export WINEPATH="$(windows_path "$qt/bin");$(windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")");$(windows_path /usr/x86_64-w64-mingw32/lib)"
echo "Wine prefix $WINEPREFIX on display $DISPLAY (the first start takes a while)"
wineboot --init >/dev/null 2>&1
# A program that crashes ends with its status, without a dialog waiting for a click.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
wineserver --wait
# One program started alone first: the first programs of a new prefix, started many at once,
# could hang there until ctest's timeout.
scripts/windows/wine-run.sh "$build/zorgaly-unit-tests.exe" --gtest_list_tests >/dev/null
# Under Wine on a loaded machine a program now and then never starts (it waits until the
# timeout, or its connection to the Wine server is reset); each test has a second try, and
# what fails twice fails.
jobs="$(( $(nproc) < 8 ? $(nproc) : 8 ))"
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$jobs" --timeout 180 \
  --repeat until-pass:2 "$@"
