#!/usr/bin/env bash
# The benchmarks in one command: builds the game and the bench programs (RelWithDebInfo, as
# the game is shipped) and the web site (scripts/web.sh --build), runs every measurement on the
# real Qt host under Xvfb and in Debian's headless chromium, and writes docs/performance.md.
# About six minutes. BENCH_BUILD_DIR picks the build tree (default build-bench), WEB_BUILD_DIR
# the web build's (default build-web); BENCH_QUICK=1 shortens every run for a quick look.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BENCH_BUILD_DIR:-build-bench}"

for tool in xvfb-run xdpyinfo dbus-run-session python3 cmake ninja node; do
  command -v "$tool" >/dev/null || { echo "bench: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

scripts/web.sh --build
site="${WEB_BUILD_DIR:-build-web}/site"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build "$build" --parallel --target zorgaly-bench-game zorgaly-bench-baseline zorgaly-bench-mapwatch zorgaly-scenario zorgaly-monkey zorgaly-tables

# A screen of 24-bit colour, as a desktop has; -a picks a free display number. A session bus
# of its own, as a desktop has: without one, every Qt program started here would launch a bus
# of its own that outlives the run.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  dbus-run-session -- python3 bench/bench.py --build "$build" --source . --site "$site" --out docs/performance.md
