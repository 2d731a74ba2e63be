#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs, if missing.
#
#   scripts/install-deps.sh          what building and playing the game needs (./play.sh)
#   scripts/install-deps.sh --test   that, and what the tests and tools add (./test.sh)
#   scripts/install-deps.sh --windows  that and --test, and what building, testing and
#                                    packaging the Windows build adds (scripts/windows.sh)
#   scripts/install-deps.sh --web    that the game needs, and what building, testing and
#                                    serving the browser version adds (scripts/web.sh)
#
# A package belongs in play_packages only if building the program or running it needs it;
# everything a test, a check or a tool needs goes in test_packages.
set -euo pipefail

play_packages=(
  # building the program
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  # the X11 close requests, read from the X protocol (the bench's outside measure uses it too)
  libxcb1-dev
  # fonts standing in for the faces the screens name, with Cyrillic letters
  fonts-comfortaa fonts-liberation2 fontconfig
)

test_packages=(
  # unit tests
  libgtest-dev
  # running and testing the real window without a display; dbus-run-session gives each
  # real-window test a private session bus
  xvfb xauth xdotool x11-utils imagemagick python3-pil dbus-daemon
  # two monitors of different scales: Xorg on its dummy driver, the monitors declared with xrandr
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
  # a real window manager, for what it makes of the borderless screens' hints, with its
  # settings daemon, which holds its keyboard shortcuts (Alt+Tab)
  xfwm4 xfconf
  # a "Comic Sans MS" with Latin letters only, for the test of the faces the designs name
  fonts-comic-neue
  # the game read as a screen reader reads it: a window manager, the accessibility bus and
  # pyatspi, and Orca itself (its speech goes only to its own log)
  openbox at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-bin orca
  # the windows on a headless Wayland compositor, with Qt's Wayland platform (playing needs neither)
  weston qt6-wayland
  # checking what the desktop reads from an install
  desktop-file-utils appstream file
  # building the Debian package (dpkg-shlibdeps) and checking it
  dpkg-dev lintian
  # sanitizers, the fuzzer and static checks
  clang libclang-rt-14-dev clang-tidy cppcheck
)

windows_packages=(
  # the cross compiler (with C++ threads) for Windows x86-64, and dpkg-source, which
  # unpacks Debian's Qt source that Qt for Windows is built from
  g++-mingw-w64-x86-64-posix dpkg-dev
  # running the Windows build's tests (64-bit Wine only), the installer, and reading the
  # program file's icon and version record back
  wine wine64 nsis icoutils python3-pefile unzip
  # the Russian locale the installer's test of a Cyrillic folder makes for Wine (localedef)
  locales
)

web_packages=(
  # the compiler to WebAssembly (it brings clang, lld, binaryen and node's acorn with it), node
  # to run its tools and the browser's scenario runner, npm for the browser tests' packages
  emscripten nodejs npm
  # the faces as WOFF2 subsets for the page, made from the fonts above
  python3 python3-fonttools python3-brotli
  # the page played and checked in a real browser, headless
  chromium
  # Orca reading the page in that browser on a display and accessibility bus of the test's own
  # (tests/web/orca_page.py, on the desktop Orca test's session)
  xvfb xauth xdotool x11-utils python3-pil dbus-daemon dbus-bin openbox at-spi2-core python3-pyatspi
  gir1.2-atspi-2.0 orca
)

packages=("${play_packages[@]}")
case "${1:-}" in
  "") ;;
  --test) packages+=("${test_packages[@]}") ;;
  --windows) packages+=("${test_packages[@]}" "${windows_packages[@]}") ;;
  --web) packages+=("${web_packages[@]}") ;;
  *) echo "usage: $0 [--test|--windows|--web]" >&2; exit 2 ;;
esac

# A package counts as there when it is installed, or when an installed one provides it (a node
# from NodeSource provides npm).
provided=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null | awk '$1 == "ii" { $1 = ""; print }' |
             tr ',' '\n' | awk '{ print $1 }' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    [[ $provided == *" $p "* ]] || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
