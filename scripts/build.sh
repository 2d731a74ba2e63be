#!/usr/bin/env bash
# Configures and builds into build/ (or $BUILD_DIR): every target, or only $BUILD_TARGET.
# The arguments are passed to cmake when configuring (-DZORGALY_WERROR=ON ...).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" --parallel ${BUILD_TARGET:+--target "$BUILD_TARGET"}
