#!/usr/bin/env bash
# The program started where there is no display, or one it cannot reach: one line that says so and how to run the
# game, exit status 1, none of Qt's plugin abort. And where Qt can start without a display
# (the offscreen platform, by variable or by argument), the check must not stop it.
set -uo pipefail
game="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
failed=0
fail() { echo "FAIL: $*"; sed 's/^/    | /' "$out"; failed=1; }

# Each case: what it is, the words the one line must hold, then the environment changes.
refuses() {
  local what="$1" words="$2"
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" >"$out" 2>&1 </dev/null
  local status=$?
  [[ $status -eq 1 ]] || { fail "$what: exit status $status, not 1"; return; }
  [[ $(wc -l <"$out") -eq 1 ]] || { fail "$what: not exactly one line"; return; }
  grep -q "^zorgaly: no display" "$out" || { fail "$what: does not say there is no display"; return; }
  grep -qF "$words" "$out" || { fail "$what: does not name $words"; return; }
  grep -qF "xvfb-run ./play.sh" "$out" || { fail "$what: does not say how to run the game"; return; }
  echo "ok: $what: $(cat "$out")"
}
refuses "no display at all" "neither DISPLAY nor WAYLAND_DISPLAY is set"
refuses "X asked for, only a Wayland display" "DISPLAY is not set" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0
refuses "Wayland asked for, only an X display" "WAYLAND_DISPLAY is not set" QT_QPA_PLATFORM=wayland DISPLAY=:0
refuses "empty variables" "neither DISPLAY nor WAYLAND_DISPLAY is set" DISPLAY= WAYLAND_DISPLAY=
# Named but not there: only Qt finds that out, and would abort.
refuses "an X display that cannot be reached" "could not connect to display :9999" DISPLAY=:9999
refuses "a Wayland display that cannot be reached" "wl_display" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=no-such-display

# Still running after two seconds (timeout's 124) means the game started and waits for play.
starts() {
  local what="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>&1 </dev/null
  local status=$?
  [[ $status -eq 124 ]] || { fail "$what: exit status $status, the game did not keep running"; return; }
  ! grep -q "no display" "$out" || { fail "$what: refused"; return; }
  echo "ok: $what: the game runs"
}
starts "offscreen by variable" QT_QPA_PLATFORM=offscreen timeout 2 "$game"
starts "offscreen by argument" timeout 2 "$game" -platform offscreen
exit $failed
