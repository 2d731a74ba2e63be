#!/usr/bin/env bash
# Runs a Windows program of the build under Wine: the Windows build's test runner
# (CMAKE_CROSSCOMPILING_EMULATOR). The Wine prefix, the display and where Qt's libraries are
# come from scripts/windows.sh, which prepares a prefix of its own for every run; without
# one this refuses rather than fall back on the caller's ~/.wine.
#   scripts/windows/wine-run.sh program.exe [arguments]
set -euo pipefail
if [[ -z "${WINEPREFIX:-}" ]]; then
  echo "wine-run.sh: no WINEPREFIX; run the Windows tests through scripts/windows.sh" >&2
  exit 2
fi
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
