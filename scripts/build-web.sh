#!/usr/bin/env bash
# make web: the game as a static web site in build/web/ (page, program, assets, service worker).
# Installs what it needs (scripts/install-deps.sh web), builds the libraries once per version
# (scripts/build-web-deps.sh), compiles the program with emscripten into build/web-build/ and
# puts the site together (scripts/assemble_web.py).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
build=build/web-build
site=build/web

scripts/install-deps.sh web
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$build"
scripts/build-web-deps.sh "$PWD/$build/deps.cmake"

flags=(-DCMAKE_BUILD_TYPE=MinSizeRel -DQUORRIN_BUILD_TESTS=OFF -DQUORRIN_BUILD_BENCH=OFF
       -DQUORRIN_WEB_DEPS_FILE="$PWD/$build/deps.cmake"
       "-DCMAKE_CXX_FLAGS_MINSIZEREL=-Oz -DNDEBUG" "-DCMAKE_C_FLAGS_MINSIZEREL=-Oz -DNDEBUG"
       "-DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz")
[ -n "${CI:-}" ] && flags+=(-DQUORRIN_WERROR=ON)
emcmake cmake -S . -B "$build" "${flags[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
/usr/bin/python3 scripts/assemble_web.py "$build/programs/web" "$site"
