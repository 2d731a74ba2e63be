#!/usr/bin/env bash
# The runner's own contract: what it prints for passes, failed expectations and errors, the
# totals line, and its exit status.
set -u
runner="$1"
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
fail=0

expect_run() {  # expected status, expected output, files...
  local want_status="$1" want_output="$2"
  shift 2
  local output status
  output="$("$runner" "$@")"
  status=$?
  if [[ "$status" != "$want_status" || "$output" != "$want_output" ]]; then
    echo "FAILED: zorgaly-scenario $*"
    echo "  status $status (wanted $want_status)"
    diff <(echo "$want_output") <(echo "$output") | sed 's/^/  /'
    fail=1
  fi
}

expect_run 0 "3 passed, 0 failed" passing.txt

expect_run 1 'failing.txt:1: expected Form1.Label4.Caption = "ВЕРСИЯ 2.0", got "ВЕРСИЯ 1.1"
failing.txt:2: expected shown Form2, got shown Form1
1 passed, 2 failed' failing.txt

# An error stops its file (line 3 is not played) but not the next file.
expect_run 2 'broken.txt:2: error: unknown control Form1.Nothing
4 passed, 1 failed' broken.txt passing.txt

# A hidden button takes no click: the place is the form's.
expect_run 2 'hidden.txt:2: error: Form3.Command2 does not take the mouse at its centre (the form does)
0 passed, 1 failed' hidden.txt

# After the end, expectations still read the last state; the clock is an error.
expect_run 2 'after-end.txt:5: error: the program has ended
2 passed, 1 failed' after-end.txt

expect_run 2 'missing.txt:0: error: cannot open the file
0 passed, 1 failed' missing.txt

exit $fail
