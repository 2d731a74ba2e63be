#!/usr/bin/env bash
# Leaks and memory errors on the Qt host: builds the whole game, Qt host included, with
# AddressSanitizer and UndefinedBehaviorSanitizer, then plays on the offscreen platform a
# battle to victory, a battle to defeat, the screens with broken pictures and the random
# real-event session, with LeakSanitizer checking at each exit. Any sanitizer report or any
# leaked byte fails the run.
#
# Qt and the system libraries are not rebuilt: LeakSanitizer still sees every allocation
# they make, since it replaces malloc for the whole process. A leak inside a system library
# that is not ours to fix is suppressed by that library's name in scripts/lsan.supp (shared
# by every sanitizer run); each suppressed leak is still listed here.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${LEAK_BUILD_DIR:-build-leak}"
tests=(qt_battle_screen_test qt_broken_picture_test qt_random_session_test)

cmake -S . -B "$build" -G Ninja -DZORGALY_SANITIZE=ON -DZORGALY_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel --target "${tests[@]}"

export QT_QPA_PLATFORM=offscreen
source scripts/sanitizer-env.sh

logs="$build/leak-check"
mkdir -p "$logs"
failed=0
# Each run: a test program and the test functions to play (none: all of them).
check() {
  local name="$1"
  shift
  local log="$logs/$name.log"
  local status=0
  "$build/tests/qt/$name" "$@" >"$log" 2>&1 || status=$?
  local reports leaked
  reports=$(grep -c -E '^(==[0-9]+==ERROR|.*runtime error:)' "$log" || true)
  leaked=$(sed -n -E 's/^SUMMARY: AddressSanitizer: ([0-9]+) byte\(s\) leaked.*/\1/p' "$log" | tail -n 1)
  printf '%-28s %s: exit %d, %d sanitizer reports, %s bytes leaked\n' "$name" "${*:-all}" "$status" \
    "$reports" "${leaked:-0}"
  grep -E '^(QINFO|Totals)' "$log" | grep -E 'events|Totals' | sed 's/^/    /' || true
  awk '/^Suppressions used:/ {on = 1; next} on && /^---/ {on = 0} on && $1 ~ /^[0-9]+$/ {
         print "    suppressed: " $2 " bytes in " $1 " allocation(s) inside " $3 }' "$log"
  if [[ $status -ne 0 || $reports -ne 0 || -n "$leaked" ]]; then
    failed=1
    echo "    see $log"
  fi
}

check qt_battle_screen_test stoneHitsWinTheBattle enemyHitsLoseTheBattle
check qt_broken_picture_test
check qt_random_session_test

if [[ $failed -ne 0 ]]; then
  echo "leak check: FAILED"
  exit 1
fi
echo "leak check: no sanitizer report, nothing leaked"
