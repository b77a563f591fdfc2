#!/usr/bin/env bash
# Builds an older revision in release, with today's bench/idle programs, for bench/idle/run.sh to
# measure beside the current build: BASELINE=DIR/src/build/release/quorrin.
#
#   bench/idle/build-baseline.sh REV [DIR]     (DIR default: build/baseline-REV)
# The bench programs drive the frame loop only through the host's public passes, so they build
# against an engine from before them as long as the folders have the same names.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
rev=${1:?usage: build-baseline.sh REV [DIR]}
dir=${2:-$root/build/baseline-$rev}
mkdir -p "$dir/src"
git -C "$root" archive "$rev" | tar -x -C "$dir/src"
cp "$root"/bench/idle/*.cpp "$root"/bench/idle/CMakeLists.txt "$dir/src/bench/idle/"
(cd "$dir/src" && cmake --preset release > /dev/null)
cmake --build "$dir/src/build/release" -j "${JOBS:-4}" --target quorrin idle_bench
echo "BASELINE=$dir/src/build/release/quorrin"
