#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test:
# unit, Qt host, scenario, install and end-to-end tests (ctest), then the game under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer with the monkey player,
# the leak check of full battles, a short fuzzing run of the scenario runner, the static
# checks, the browser version built with its tests (scripts/web.sh), and the Windows build
# with its tests under Wine (scripts/windows.sh). This is what CI runs.
#
#   ./test.sh --quick   the same build and ctest without the install kind (the Debian package is
#                       built from scratch there, half of ctest's time): the loop while changing
#                       code. The headless kinds (unit, scenario, monkey, tools: well under a
#                       second together) run first and stop at their first failure, so that a
#                       broken rule is reported before the windows' tests start; then the rest.
#                       Says how long each part took
set -euo pipefail
cd "$(dirname "$0")"
quick=0
case "${1:-}" in
  "") ;;
  --quick) quick=1 ;;
  *) echo "usage: $0 [--quick]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --test
started=$(date +%s.%N)
scripts/build.sh -DZORGALY_WERROR=ON -DZORGALY_TESTS=ON
built=$(date +%s.%N)
run_ctest() {
  ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 600 "$@"
}
if [[ $quick -eq 1 ]]; then
  headless='^(unit|scenario|monkey|tools)$'
  rest="$headless|^install$"
  # The time is said whether the tests pass or fail: the loop's length is what it is for.
  say_time() {
    awk -v a="$started" -v b="$built" -v h="${headless_done:-}" -v c="$(date +%s.%N)" 'BEGIN {
      if (h == "") printf "quick: %.1f s (build %.0f s, headless kinds %.1f s, failed there: the rest not run)\n", c - a, b - a, c - b
      else printf "quick: %.0f s (build %.0f s, headless kinds %.1f s, the rest %.0f s); the install kind was left out\n", c - a, b - a, h - b, c - h
    }'
  }
  trap say_time EXIT
  run_ctest --no-tests=error --label-regex "$headless" --stop-on-failure
  headless_done=$(date +%s.%N)
  # Of the rest, the tests that took under a second last time go first. ctest starts the
  # longest first, so a fault only a short test sees (a key the Qt host no longer maps) was
  # reported after 10 s, behind the real-window sessions; the short ones take a second or two.
  costs="${BUILD_DIR:-build}/Testing/Temporary/CTestCostData.txt"
  short=""
  if [[ -f "$costs" ]]; then
    short=$(awk 'NF == 3 && $3 < 1 && $1 ~ /\// && $1 !~ /^(scenario|monkey)\// { gsub(/[][\\.^$*+?(){}|]/, "\\\\&", $1); printf "%s^%s$", sep, $1; sep = "|" }' "$costs")
  fi
  failed=0
  if [[ -n "$short" ]]; then
    run_ctest --no-tests=ignore --label-exclude "$rest" --tests-regex "$short" || failed=1
    run_ctest --no-tests=ignore --label-exclude "$rest" --exclude-regex "$short" || failed=1
  else
    run_ctest --no-tests=error --label-exclude "$rest" || failed=1
  fi
  exit $failed
fi
run_ctest --no-tests=error

echo "== sanitizers =="
scripts/sanitize.sh "${MONKEY_EVENTS:-200000}"
echo "== leaks =="
LEAK_BUILD_DIR=build-asan scripts/leak-check.sh
echo "== fuzzing =="
scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
echo "== static checks =="
STATIC_BUILD_DIR="${BUILD_DIR:-build}" scripts/static-checks.sh
echo "== browser =="
scripts/web.sh
echo "== Windows =="
scripts/windows.sh
