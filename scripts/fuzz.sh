#!/usr/bin/env bash
# Fuzzes the scenario runner with libFuzzer for SECONDS (default 60) on malformed files:
# any crash, hang, sanitizer report or unnumbered error stops it with a reproducer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DZORGALY_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target zorgaly-scenario-fuzzer zorgaly-scenario
source scripts/sanitizer-env.sh
# The dictionary's words, and the key names as the runner knows them (the core's table).
dict="$build/scenario.dict"
{ cat tests/fuzz/scenario.dict; "$build/tools/scenario/zorgaly-scenario" --keys | sed 's/.*/"&"/'; } > "$dict"
corpus="$build/fuzz-corpus"
mkdir -p "$corpus" "$build/fuzz-artifacts"
cp -n tests/fuzz/corpus/* tests/scenarios/*/*.scenario "$corpus"/ 2>/dev/null || true
"$build/tools/fuzz/zorgaly-scenario-fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$dict" -artifact_prefix="$build/fuzz-artifacts/" -print_final_stats=1 "$corpus" 2>&1 |
  grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY|artifact)' || true
test -z "$(ls -A "$build/fuzz-artifacts")" || { echo "fuzzer found a failing input in $build/fuzz-artifacts"; exit 1; }
