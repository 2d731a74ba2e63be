#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) and cppcheck over the project's own code, and the
# includes of the game and the runtime spelt from the project's root.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${STATIC_BUILD_DIR:-build}"
test -f "$build/compile_commands.json" || { echo "configure $build first (scripts/build.sh)"; exit 1; }
mapfile -t sources < <(git ls-files 'app/*.cpp' 'lab/*.cpp' 'battle/*.cpp' 'forms_runtime/*.cpp' \
                                     'hosts/**/*.cpp' 'tools/*.cpp' 'tools/**/*.cpp' | grep -v '^tools/fuzz/')
# The web host is compiled by emscripten alone: this build has no command line for it.
mapfile -t native < <(printf '%s\n' "${sources[@]}" | grep -v -e '^hosts/web/' -e '^app/web_main.cpp$')
echo "clang-tidy: ${#native[@]} files"
printf '%s\n' "${native[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null
echo "cppcheck"
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --inline-suppr \
  --enable=warning,performance,portability --suppress=missingIncludeSystem \
  -I . "${sources[@]}"
echo "include spelling"
# The layers are kept by each library's own include folder (cmake/layers.cmake). An include
# spelt from the including file's folder ("../battle/roles.h", "qt/application.h") would be
# found beside it and go around them.
if git grep -nE '^\s*#\s*include\s+"' -- 'app/*' 'lab/*' 'battle/*' 'forms_runtime/*' 'hosts/*' |
     grep -vE '#\s*include\s+"(app|lab|battle|forms_runtime|hosts)/([a-z0-9_]+/)*[a-z0-9_]+\.h"' | grep .; then
  echo "spell these includes from the project's root, as \"battle/roles.h\""; exit 1
fi
echo "static checks clean"
