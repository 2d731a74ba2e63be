#!/usr/bin/env bash
# Installs what building and playing needs (if missing), builds the program, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
BUILD_TARGET=zorgaly scripts/build.sh
exec "${BUILD_DIR:-build}/app/zorgaly" "$@"
