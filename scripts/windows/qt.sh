#!/usr/bin/env bash
# Qt for Windows x86-64, built once from Debian's own Qt source (the same version as the
# build machine's Qt, whose moc, rcc and uic it uses) with MinGW-w64, and kept in a cache
# folder outside the clone:
#
#   ${ZORGALY_CACHE:-/var/cache/zorgaly}/qt6-win64-<Qt version>-<MinGW versions>-<options>
#
# The folder's name holds everything the build depends on, so another Qt, compiler or set of
# options gets a folder of its own. It is built elsewhere and moved into place only when
# complete: a folder of that name is always a finished Qt. Prints its path.
#
#   scripts/windows/qt.sh     (ZORGALY_QT_JOBS: how many compilers at once, at most 10 by default)
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
cache="${ZORGALY_CACHE:-/var/cache/zorgaly}"

# Only the widgets the game is made of, and what they need to draw on Windows: the libraries
# Qt carries itself (no Windows build of them is packaged), nothing of networks, databases,
# XML, D-Bus, OpenGL (nor its choice at run time, dynamicgl, which the Windows platform
# plugin would otherwise still reach for), Vulkan or printing. Direct2D and DirectWrite 3 go
# together: the Windows platform plugin links DirectWrite 3 through Direct2D's support code.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
)

package_version() { dpkg-query -W -f='${Version}' "$1"; }
qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
mingw_versions="$(for p in g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev binutils-mingw-w64-x86-64; do
  package_version "$p"; echo; done)"
# What the folder holds besides Qt's own install; a change of it is another folder too.
layout="licences in licenses/"
options_hash="$(printf '%s\n' "${qt_options[@]}" "$mingw_versions" "$layout" | cat - "$toolchain" | sha256sum | cut -c1-12)"
name="qt6-win64-${qt_version}-gcc$(package_version g++-mingw-w64-x86-64-posix)-${options_hash}"
name="${name//[^A-Za-z0-9.+_-]/_}"
qt="$cache/$name"
if [[ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]]; then
  echo "$qt"
  exit 0
fi

sudo=""
if [[ "$(id -u)" -ne 0 ]]; then sudo="sudo"; fi
$sudo mkdir -p "$cache"
$sudo chown "$(id -u):$(id -g)" "$cache"

# Debian's source of the installed Qt, from the mirrors apt already uses.
if ! apt-cache showsrc "qt6-base=$qt_version" 2>/dev/null | grep -q "^Version: $qt_version\$"; then
  "$repo/scripts/windows/deb-src.py" | $sudo tee /etc/apt/sources.list.d/zorgaly-deb-src.sources >/dev/null
  $sudo apt-get update -q >&2
fi

work="$(mktemp -d "$cache/.building-$name.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# A failed step leaves its log beside the cache and says where the first errors are.
failed() {
  cp "$work/$1" "$cache/$name.$1"
  { grep -n -m 20 -E "FAILED:|error:|Error" "$work/$1" || tail -40 "$work/$1"; } >&2
  echo "Qt for Windows: $1 failed; the whole log is $cache/$name.$1" >&2
  exit 1
}
echo "Building Qt $qt_version for Windows into $qt (once; kept for later runs)" >&2
(cd "$work" && apt-get source -q --download-only "qt6-base=$qt_version" >&2 \
   && dpkg-source -x --no-check qt6-base_*.dsc source >&2)
jobs="${ZORGALY_QT_JOBS:-$(( $(nproc) < 10 ? $(nproc) : 10 ))}"
cmake -S "$work/source" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${qt_options[@]}" >"$work/configure.log" 2>&1 || failed configure.log
cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || failed build.log
DESTDIR="$work/staging" cmake --install "$work/build" >"$work/install.log" 2>&1 || failed install.log
# The licences a program shipping these libraries must carry: the texts of Qt's and of the
# libraries bundled in it (zlib, libpng, libjpeg, PCRE2, HarfBuzz, FreeType ...), and Debian's
# record of which file is under which.
mkdir -p "$work/staging$qt/licenses"
find "$work/source/LICENSES" -name '*.txt' ! -name 'LicenseRef-Qt-Commercial*' -exec cp -t "$work/staging$qt/licenses/" {} +
cp "$work/source/debian/copyright" "$work/staging$qt/licenses/debian-copyright"
mv "$work/staging$qt" "$qt"
echo "$qt"
