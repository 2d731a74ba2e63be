#!/usr/bin/env bash
# The monkey player's arguments: a count or seed not read whole is refused with status 2 and
# a message naming it, rather than played as some other number.
set -u
monkey="$1"
fail=0
for args in "--events 2e6" "--events abc" "--events 0" "--events -5" "--events 12x" "--seed -1" \
            "--seed 4294967296" "--session-events 1.5" "--events" "--colour blue"; do
  # shellcheck disable=SC2086
  message="$("$monkey" $args --failures /tmp 2>&1 >/dev/null)"
  status=$?
  if [[ $status -ne 2 || -z "$message" ]]; then
    echo "FAILED: zorgaly-monkey $args: status $status (wanted 2), message \"$message\""
    fail=1
  fi
done
out="$("$monkey" --seed 3 --events 50 --failures /tmp)"
if [[ $? -ne 0 || "$out" != *" passed, 0 failed"* ]]; then
  echo "FAILED: zorgaly-monkey --seed 3 --events 50: $out"
  fail=1
fi
exit $fail
