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

# Blocks: a failure inside names its pass, outermost first in nested blocks; the file goes on
# after a failed expectation, also inside a block.
expect_run 2 'repeat.txt:15 (pass 1): expected shown Form1, got shown Form3
repeat.txt:14 (pass 2): error: Form1 is not shown
6 passed, 2 failed' repeat.txt

expect_run 1 'repeat-nested.txt:4 (pass 1, 1): expected Form1.Label4.Caption = "ВЕРСИЯ 2.0", got "ВЕРСИЯ 1.1"
repeat-nested.txt:4 (pass 1, 2): expected Form1.Label4.Caption = "ВЕРСИЯ 2.0", got "ВЕРСИЯ 1.1"
repeat-nested.txt:4 (pass 2, 1): expected Form1.Label4.Caption = "ВЕРСИЯ 2.0", got "ВЕРСИЯ 1.1"
repeat-nested.txt:4 (pass 2, 2): expected Form1.Label4.Caption = "ВЕРСИЯ 2.0", got "ВЕРСИЯ 1.1"
5 passed, 4 failed' repeat-nested.txt

# The keyboard's expectations name what they found; an unknown key is an error, which lists
# the keys the runner knows (the core's table, forms_runtime/keys.h).
key_names="$("$runner" --keys | paste -sd, | sed 's/,/, /g')"
[[ "$key_names" == Tab,* ]] || { echo "FAILED: zorgaly-scenario --keys printed '$key_names'"; fail=1; }
expect_run 2 'keys.txt:3: expected focus Form1.Command1, got focus Form1.Command2
keys.txt:5: expected held Form1.Command1, got held none
keys.txt:6: expected announced "Ничего", got no announcement
keys.txt:9: expected no announcement, got announced "Черепаха в бочке"
keys.txt:10: expected focus none, got focus Form2.Command1
keys.txt:11: error: unknown key Return ('"$key_names"')
1 passed, 6 failed' keys.txt

# A file whose blocks do not match is refused before any line is played.
expect_run 2 'repeat-open.txt:2: error: repeat without its end
0 passed, 1 failed' repeat-open.txt
expect_run 2 'repeat-stray-end.txt:4: error: end without its repeat
0 passed, 1 failed' repeat-stray-end.txt
expect_run 2 'repeat-nonsense.txt:1: error: repeat takes one whole number of passes, at least 1
0 passed, 1 failed' repeat-nonsense.txt

# The keyboard presses buttons only; the window system's close request ends the program.
expect_run 0 '3 passed, 0 failed' keyboard-and-close.txt
expect_run 2 'activate-label.txt:2: error: Form2.Label7 is not a command button
0 passed, 1 failed' activate-label.txt

# `wait until` runs the clock to the first moment its condition holds, within its bound, and
# not at all when it holds already; a condition that does not come within the bound, or an
# end of the program first, is an error. A wait checks nothing of its own: it counts as no
# expectation.
expect_run 0 '4 passed, 0 failed' wait-until.txt
expect_run 2 'wait-until-late.txt:5: error: Form3.Timer1.Enabled = False did not hold within 100 ms: it reads True
wait-until-idle.txt:2: error: Form3.Image19.Visible = True did not hold within 2000 ms: it reads False, and no timer runs
wait-until-ended.txt:10: error: the program ended before Form3.Label13.Caption = "0" held
wait-until-malformed.txt:2: error: wait until Form.Control.Property = Value [within MS]
0 passed, 4 failed' wait-until-late.txt wait-until-idle.txt wait-until-ended.txt wait-until-malformed.txt

# Only regular files holding at least one command are played; a line has a bounded length.
expect_run 2 'comments-only.txt:0: error: the file holds no command
0 passed, 1 failed' comments-only.txt
# A folder and a device are no files to play; Windows has no device under that name.
if [[ "${ZORGALY_TARGET_SYSTEM:-}" == Windows ]]; then
  expect_run 2 '.:0: error: not a regular file
0 passed, 1 failed' .
else
  expect_run 2 '.:0: error: not a regular file
/dev/zero:0: error: not a regular file
0 passed, 2 failed' . /dev/zero
fi
long="$(mktemp)"
{ echo 'expect running'; printf 'expect Form1.Label4.Caption = "%05000d"\n' 0; } > "$long"
expect_run 2 "$long:2: error: the line is longer than 4096 bytes
0 passed, 1 failed" "$long"
rm -f "$long"

exit $fail
