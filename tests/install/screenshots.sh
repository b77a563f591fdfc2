#!/usr/bin/env bash
# The metainfo's screenshots come out of the every-screen tour: one picture of the game's own
# size for every marked line, under the names the metainfo gives.
# Usage: screenshots.sh QUORRIN SOURCE_DIR
set -euo pipefail
program=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "screenshots: $*" >&2; exit 1; }
"$src/packaging/make_screenshots.sh" "$program" "$src/assets" "$src/tests/desktop/scripts/every_screen.txt" "$work/shots"
for name in $(grep -o 'screenshots/[^/]*/[a-z0-9-]*\.png' "$src/packaging/org.quorrin.Quorrin.metainfo.xml" | sed 's|.*/||'); do
  [ -f "$work/shots/$name" ] || fail "the metainfo names $name, which the tour did not make"
  file "$work/shots/$name" | grep -q "PNG image data, 1024 x 768" || fail "$name: $(file -b "$work/shots/$name")"
done
echo "screenshots: the tour made every screenshot the metainfo names"
