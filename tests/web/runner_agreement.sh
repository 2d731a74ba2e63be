#!/usr/bin/env bash
# The browser's scenario runner (the runner compiled to WebAssembly, run by plain node) against
# the native one: every scenario file, the runner's own fixtures, broken copies of every
# scenario and odd arguments, each run by both; their output (each stream byte for byte) and
# exit status must be the same.
#   runner_agreement.sh scenarios|broken NATIVE_RUNNER NODE WEB_RUNNER_JS SOURCE_ROOT
#     scenarios: every scenario file, alone and all at once, the fixtures, odd arguments
#     broken:    broken copies of every scenario file, alone and all at once
set -u
what="${1:-}" native="${2:-}" node="${3:-}" web="${4:-}" root="${5:-}"
if [[ ($what != scenarios && $what != broken) || -z $root ]]; then
  echo "usage: $0 scenarios|broken NATIVE_RUNNER NODE WEB_RUNNER_JS SOURCE_ROOT" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
runs=0 disagreed=0

# Both runners on the same arguments, from the same folder.
agree() {
  local name="$1"
  shift
  "$native" "$@" >"$work/native.out" 2>"$work/native.err"
  local native_status=$?
  "$node" "$web" "$@" >"$work/web.out" 2>"$work/web.err"
  local web_status=$?
  runs=$((runs + 1))
  if [[ $native_status != "$web_status" ]] || ! cmp -s "$work/native.out" "$work/web.out" ||
     ! cmp -s "$work/native.err" "$work/web.err"; then
    disagreed=$((disagreed + 1))
    [[ $disagreed -le 10 ]] || return 0  # the first few show what differs
    echo "DISAGREE: $name: native status $native_status, web status $web_status"
    diff "$work/native.out" "$work/web.out" | head -20 | sed 's/^/  stdout /'
    diff "$work/native.err" "$work/web.err" | head -20 | sed 's/^/  stderr /'
  fi
}

cd "$root/tests/scenarios"
mapfile -t scenarios < <(find . -name '*.scenario' | sed 's|^\./||' | LC_ALL=C sort)
if [[ ${#scenarios[@]} -eq 0 ]]; then
  echo "no scenario files under $root/tests/scenarios"
  exit 1
fi
summary() {
  echo "$what: $runs runs, $((runs - disagreed)) agreed, $disagreed disagreed"
  [[ $disagreed -eq 0 ]]
  exit
}

if [[ $what == scenarios ]]; then
  for file in "${scenarios[@]}"; do agree "$file" "$file"; done
  agree "every scenario at once" "${scenarios[@]}"
  cd "$root/tests/runner"
  for file in *.txt; do agree "fixture $file" "$file"; done
  agree "no arguments"
  agree "a missing file" missing.scenario
  agree "a folder" .
  agree "a device" /dev/null
  summary
fi

# Broken copies: expectations turned false (the file goes on after each), a line no runner
# knows (an error ends the file), the file cut in the middle of its bytes (mid-line, even
# mid-letter), and other draws and times (hits become misses, shots land elsewhere; the
# numbers written as the parser may meet them: "0.95", "5e-2").
for file in "${scenarios[@]}"; do
  copy="$work/broken/${file%.scenario}"
  mkdir -p "$(dirname "$copy")"
  sed -e 's/= True/= TMP/; s/= False/= True/; s/= TMP/= False/' "$file" >"$copy.flipped.scenario"
  lines=$(wc -l <"$file")
  sed "$((lines / 3 + 1))i frobnicate Form1.Nothing 12" "$file" >"$copy.stray.scenario"
  head -c "$(($(wc -c <"$file") / 2))" "$file" >"$copy.cut.scenario"
  sed -e 's/^random 0\.1/random 0.95/; s/^random 0\.5/random 5e-2/; s/^tick \([0-9]\)/tick 1\1/' "$file" >"$copy.redrawn.scenario"
done
# The four copies of each file in one run (each copy's lines name it), then all at once.
cd "$work/broken"
for file in "${scenarios[@]}"; do agree "broken copies of $file" "${file%.scenario}".*.scenario; done
mapfile -t broken < <(find . -name '*.scenario' | sed 's|^\./||' | LC_ALL=C sort)
agree "all ${#broken[@]} broken copies at once" "${broken[@]}"
summary
