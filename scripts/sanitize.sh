#!/usr/bin/env bash
# The game and its headless tools under AddressSanitizer and UndefinedBehaviorSanitizer:
# every unit test and scenario, then the monkey player for a bounded number of events.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-200000}"
build="${SANITIZE_BUILD_DIR:-build-asan}"
cmake -S . -B "$build" -G Ninja -DZORGALY_SANITIZE=ON -DZORGALY_HEADLESS_ONLY=ON -DZORGALY_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
for seed in 1 2 3 4; do
  "$build/tools/monkey/zorgaly-monkey" --seed "$seed" --events $((events / 4)) --failures "$build"
done
