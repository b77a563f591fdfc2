#!/usr/bin/env bash
# The metainfo's screenshots, made by the game itself: runs the every-screen tour headless (seed 1)
# and saves the frame after each tour line marked "# picture: NAME", as OUT_DIR/NAME.png
# (1024 x 768, the game's own size). The metainfo names the same files.
# Usage: make_screenshots.sh QUORRIN ASSET_DIR TOUR OUT_DIR
set -euo pipefail
program=$1
assets=$2
tour=$3
out=$4
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
awk -v out="$out" '
  { print }
  match($0, /# picture: [a-z0-9-]+/) { name = substr($0, RSTART + 11, RLENGTH - 11); print "screenshot " out "/" name ".png" }
' "$tour" > "$data/tour.txt"
"$program" --headless --seed 1 --mute --data-dir "$data" --assets "$assets" --script "$data/tour.txt" > "$data/out" 2> "$data/err" ||
  { cat "$data/err" >&2; echo "make_screenshots: the tour failed" >&2; exit 1; }
grep -o '# picture: [a-z0-9-]*' "$tour" | while read -r _ _ name; do
  [ -s "$out/$name.png" ] || { echo "make_screenshots: $name.png was not made" >&2; exit 1; }
done
echo "make_screenshots: $(grep -c '# picture:' "$tour") pictures in $out"
