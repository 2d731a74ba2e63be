#!/usr/bin/env bash
# The screenshot tool's steps: a number not read whole or out of its range is refused with
# status 2 and a message naming it, rather than waited on for ever or played as another number.
set -u
tool="$1"
out="$(mktemp --suffix=.png)"
said="$(mktemp)"
trap 'rm -f "$out" "$said"' EXIT
fail=0
for step in "wait -5" "wait abc" "wait 1.5" "wait 99999999999999" "draw abc" "draw 1" "draw -0.1" \
            "wait" "until Form1.Command1 there" "jump"; do
  # shellcheck disable=SC2086
  QT_QPA_PLATFORM=offscreen timeout 30 "$tool" "$out" Form1 $step >/dev/null 2>"$said"
  status=$?
  message="$(grep zorgaly-screenshot "$said")"
  if [[ $status -ne 2 || -z "$message" ]]; then
    echo "FAILED: zorgaly-screenshot ... $step: status $status (wanted 2), message \"$message\""
    fail=1
  fi
done
if ! QT_QPA_PLATFORM=offscreen timeout 30 "$tool" "$out" Form1 draw 0.5 wait 30 >/dev/null 2>&1 || [[ ! -s "$out" ]]; then
  echo "FAILED: zorgaly-screenshot with good steps wrote no picture"
  fail=1
fi
exit $fail
