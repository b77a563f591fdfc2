#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR, then runs the installed program headless through
# the opening tour with no --assets: it must find its assets in the installed share folder, not
# in the source tree (whose path the program must not even contain).
# Usage: installed_tour.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed_tour: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr > "$work/install.log" || { cat "$work/install.log"; fail "install failed"; }
root="$work/root/usr"
for f in bin/quorrin share/quorrin/assets/images/ZQ_BF_Bg.png share/quorrin/assets/aliases.tsv \
         share/applications/org.quorrin.Quorrin.desktop share/metainfo/org.quorrin.Quorrin.metainfo.xml \
         share/icons/hicolor/48x48/apps/quorrin.png share/icons/hicolor/512x512/apps/quorrin.png \
         share/man/man6/quorrin.6.gz share/doc/quorrin/copyright; do
  [ -e "$root/$f" ] || fail "not installed: $f"
done
if grep -qaF "$src/assets" "$root/bin/quorrin"; then fail "the program still names the source tree's assets"; fi

# The installed program alone, moved away from the build: a copy of the installed tree.
mv "$work/root" "$work/elsewhere"
exe="$work/elsewhere/usr/bin/quorrin"
"$exe" --help | grep -qF "$work/elsewhere/usr/share/quorrin/assets" || fail "--help does not show the installed assets folder"
"$exe" --help | grep -q "settings.db" || fail "--help does not say where progress is saved"
mkdir "$work/data"
set +e
"$exe" --headless --seed 1 --data-dir "$work/data" --script "$src/tests/desktop/scripts/tour.txt" > "$work/out" 2> "$work/err"
status=$?
set -e
[ $status -eq 0 ] || { cat "$work/err"; fail "the tour ended with status $status"; }
[ "$(grep -c '^{' "$work/out")" -eq 6 ] || { cat "$work/out"; fail "expected 6 state lines"; }
if grep -q "placeholder" "$work/err"; then grep "placeholder" "$work/err" | head; fail "pictures were missing"; fi
grep -q '"SelectionScreen"' "$work/out" || fail "the tour did not reach the selection screen"

# Without its assets it says so and stops, instead of showing placeholders.
rm -rf "$work/elsewhere/usr/share/quorrin"
set +e
"$exe" --headless --data-dir "$work/data" --script "$src/tests/desktop/scripts/tour.txt" > /dev/null 2> "$work/err"
status=$?
set -e
[ $status -ne 0 ] || fail "no assets, yet status 0"
grep -q "were not found" "$work/err" || { cat "$work/err"; fail "no message about the missing assets"; }
echo "installed_tour: the installed program ran the tour on its own assets"
