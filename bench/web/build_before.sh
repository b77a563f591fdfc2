#!/usr/bin/env bash
# The browser site of an earlier revision, for make web-bench BEFORE=REV: its sources from git
# into build/web-before/REV/, built there with its own scripts (once).
set -euo pipefail
cd "$(dirname "$0")/../.."
rev="$1"
dir="build/web-before/$rev"
[ -f "$dir/build/web/index.html" ] && exit 0
rm -rf "$dir"
mkdir -p "$dir"
git archive "$rev" | tar -x -C "$dir"
(cd "$dir" && JOBS="${JOBS:-4}" scripts/build-web.sh)
