#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and be tested, if missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev
  # fonts standing in for the faces the screens name, with Cyrillic letters
  fonts-comfortaa fonts-liberation2 fontconfig
  # running and testing the real window without a display
  xvfb xauth xdotool x11-utils imagemagick python3-pil dbus-daemon
  # checking what the desktop reads from an install
  desktop-file-utils appstream file
  # sanitizers, the fuzzer and static checks
  clang libclang-rt-14-dev clang-tidy cppcheck
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
