#!/usr/bin/env bash
# The menu entry and the AppStream metainfo pass their validators (pedantic, without the network),
# the metainfo's releases are the changelog's, and its screenshots are the pictures the
# every-screen tour marks. Exit 77 (skipped) where a validator is missing.
# Usage: validate_metadata.sh SOURCE_DIR
set -euo pipefail
src=$1
dir=$src/packaging
metainfo=$dir/org.quorrin.Quorrin.metainfo.xml
fail() { echo "validate_metadata: $*" >&2; exit 1; }
for tool in appstreamcli desktop-file-validate; do
  command -v "$tool" > /dev/null || { echo "validate_metadata: $tool missing (scripts/install-deps.sh installs it); skipped"; exit 77; }
done
out=$(appstreamcli validate --pedantic --no-net "$metainfo") || { echo "$out"; fail "the metainfo does not validate"; }
echo "$out"
# Only the hint on the id's capital letter is left: the id is the released one, and changing it
# would make software centres see a new program.
if grep -E '^[EWIP]:' <<< "$out" | grep -v 'cid-contains-uppercase-letter'; then fail "the metainfo has the issues above"; fi
desktop-file-validate "$dir/org.quorrin.Quorrin.desktop"
grep -q '^Categories=Game;KidsGame;Education;$' "$dir/org.quorrin.Quorrin.desktop"

# <releases> from the changelog: every entry's version and date, newest first
changelog=$(awk '/^quorrin \(/ { gsub(/[()]/, "", $2); v = $2 } /^ -- / { cmd = "date -u -d \"" substr($0, index($0, ">  ") + 3) "\" +%F"; cmd | getline d; close(cmd); print v " " d }' "$dir/changelog")
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$metainfo" | sed 's/<release version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
[ "$changelog" = "$releases" ] || fail "the metainfo's releases ($releases) are not the changelog's ($changelog)"

# the screenshots are the tour's pictures
shown=$(grep -o 'screenshots/[^/]*/[a-z0-9-]*\.png' "$metainfo" | sed 's|.*/||; s|\.png$||' | sort)
marked=$(grep -o '# picture: [a-z0-9-]*' "$src/tests/desktop/scripts/every_screen.txt" | sed 's/# picture: //' | sort)
[ "$shown" = "$marked" ] || fail "the metainfo shows [$shown], the tour makes [$marked]"
echo "validate_metadata: menu entry and metainfo valid; releases from the changelog; screenshots from the tour"
