#!/usr/bin/env bash
# The game in a browser: installs what is missing (scripts/install-deps.sh --web, and the
# browser tests' npm packages from their package-lock.json with npm ci), builds the site with
# Debian's emscripten into build-web/site/ (or $WEB_BUILD_DIR/site), a folder that any static
# web server serves as it is, and runs the web tests (ctest -L web in build-web/).
#
#   scripts/web.sh [ctest arguments]   build and test, e.g. scripts/web.sh -R runner
#   scripts/web.sh --serve [PORT]      build, then serve the site on http://127.0.0.1:8000/
#   scripts/web.sh --build             build only (bench/run.sh measures the site it builds)
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
build="${WEB_BUILD_DIR:-build-web}"
[[ $build == /* ]] || build="$repo/$build"
serve=0
build_only=0
[[ ${1:-} == --build ]] && build_only=1
if [[ ${1:-} == --serve ]]; then
  serve=1
  port="${2:-8000}"
fi

scripts/install-deps.sh --web

# The browser tests' packages, exactly as their lock file has them; again only when it changed.
while IFS= read -r lock; do
  folder="$(dirname "$lock")"
  if ! cmp -s "$lock" "$folder/node_modules/.installed-package-lock.json"; then
    echo "== npm ci in $folder =="
    (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$lock" "$folder/node_modules/.installed-package-lock.json"
  fi
done < <(git ls-files '*package-lock.json')

# The native scenario runner that the browser's runner is held against: a small headless build
# of its own beside the web build.
echo "== native scenario runner ($build/native) =="
BUILD_DIR="$build/native" BUILD_TARGET=zorgaly-scenario BUILD_TYPE=Release scripts/build.sh \
  -DZORGALY_HEADLESS_ONLY=ON -DZORGALY_TESTS=OFF

echo "== browser build ($build) =="
# Plain node runs the tests' programs (emscripten's default adds an experimental flag).
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
  -DZORGALY_NATIVE_SCENARIO="$build/native/tools/scenario/zorgaly-scenario" \
  -DZORGALY_WERROR=ON -DZORGALY_TESTS=ON >/dev/null
cmake --build "$build" --parallel

if [[ $serve -eq 1 ]]; then
  if [[ ! -d "$build/site" ]]; then
    echo "web.sh: no site was built in $build/site (hosts/web builds it)" >&2
    exit 1
  fi
  exec python3 scripts/web/serve.py "$build/site" "$port"
fi

[[ $build_only -eq 1 ]] && exit 0
echo "== web tests =="
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600 -L '^web$' "$@"
