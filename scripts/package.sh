#!/usr/bin/env bash
# Builds the Debian package zorgaly_<version>_<arch>.deb from a release build of the program.
#
#     scripts/package.sh            # into build-release/
#     scripts/package.sh DIR        # into DIR
#
# Prints the package's path as its last line. Needs dpkg-dev (dpkg-shlibdeps works out the
# libraries the package depends on) besides what the build needs.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-release}"
command -v dpkg-shlibdeps >/dev/null ||
  { echo "package.sh needs dpkg-dev (scripts/install-deps.sh --test installs it)" >&2; exit 1; }

# Debian's own hardening flags for a program: fortified functions, a stack protector, a
# read-only relocation table and immediate binding.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DZORGALY_INSTALL_BINDIR=games -DZORGALY_TESTS=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
# Only what the package installs; the tests are not needed for it.
cmake --build "$build" --parallel --target zorgaly zorgaly_docs
(cd "$build" && cpack -G DEB >/dev/null)

deb="$(cd "$build" && ls -t zorgaly_*.deb | head -n 1)"
echo "$build/$deb"
