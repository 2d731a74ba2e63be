#!/usr/bin/env bash
# The whole game, Qt host included, under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: every unit, Qt host and scenario test, then the monkey player for a bounded
# number of events.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-200000}"
build="${SANITIZE_BUILD_DIR:-build-asan}"
# Warnings are errors in the normal build (./test.sh), not here: GCC's instrumentation for the
# sanitizers makes some warnings (-Warray-bounds) fire on code that is clean without it.
cmake -S . -B "$build" -G Ninja -DZORGALY_SANITIZE=ON -DZORGALY_WERROR=OFF -DZORGALY_TESTS=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
source scripts/sanitizer-env.sh
# The install check and the real-window tests are about the normal build. So is the Wayland
# session: Mesa's EGL and Qt's Wayland client keep allocations until exit that only a
# suppression of every leak on the Wayland path would hide, and that would hide ours as well.
# The Qt host runs under the sanitizers on the offscreen and xcb platforms.
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600 -E '^(install/|e2e/real-window|wayland/)'
for seed in 1 2 3 4; do
  "$build/tools/monkey/zorgaly-monkey" --seed "$seed" --events $((events / 4)) --failures "$build"
done
