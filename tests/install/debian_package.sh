#!/usr/bin/env bash
# Builds the Debian packages with CPack from the build and inspects them, split as Debian splits a
# game: quorrin (the program, its menu entry, icons, metainfo and manual, for this architecture)
# and quorrin-data (pictures, sounds and the font link, Architecture: all). The files a parent's
# system needs are in them, the program's dependencies were worked out from the libraries it links,
# and `lintian -I --pedantic` reports nothing but the notes listed below. Exit 77 (skipped) where a
# packaging tool is missing.
# Usage: debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in cpack dpkg-deb dpkg-shlibdeps fakeroot lintian file; do
  command -v "$tool" > /dev/null || { echo "debian_package: $tool missing (scripts/install-deps.sh installs it); skipped"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "debian_package: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work" > "$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
program=$(ls "$work"/quorrin_*.deb)
data=$(ls "$work"/quorrin-data_*_all.deb) || fail "no quorrin-data package for all architectures"
dpkg-deb --contents "$program" > "$work/program.contents"
dpkg-deb --contents "$data" > "$work/data.contents"
for f in ./usr/games/quorrin ./usr/share/applications/org.quorrin.Quorrin.desktop \
         ./usr/share/metainfo/org.quorrin.Quorrin.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/quorrin.png \
         ./usr/share/man/man6/quorrin.6.gz ./usr/share/doc/quorrin/copyright ./usr/share/doc/quorrin/changelog.gz; do
  grep -q " $f\$" "$work/program.contents" || fail "not in quorrin: $f"
done
for f in ./usr/share/quorrin/assets/images/ZQ_BF_Bg.png ./usr/share/quorrin/assets/sounds/ThrumbleBG.mp3 \
         ./usr/share/doc/quorrin-data/copyright ./usr/share/doc/quorrin-data/changelog.gz; do
  grep -q " $f\$" "$work/data.contents" || fail "not in quorrin-data: $f"
done
grep -q "usr/share/quorrin/assets/fonts/ComicNeue-Bold.otf -> ../../../fonts/opentype/comic-neue/ComicNeue-Bold.otf" \
  "$work/data.contents" || fail "quorrin-data does not link the font to fonts-comic-neue's"
if grep -q "usr/share/quorrin" "$work/program.contents"; then fail "quorrin holds data files"; fi
depends=$(dpkg-deb --field "$program" Depends)
echo "debian_package: quorrin Depends: $depends"
for lib in "quorrin-data (= " libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libfontconfig1 libc6; do
  grep -qF "$lib" <<< "$depends" || fail "quorrin's Depends lacks $lib"
done
[ "$(dpkg-deb --field "$data" Architecture)" = all ] || fail "quorrin-data is not Architecture: all"
grep -q fonts-comic-neue <<< "$(dpkg-deb --field "$data" Depends)" || fail "quorrin-data does not depend on fonts-comic-neue"
# fonts-dejavu-core: the font the program always has (fontconfig finds it) when the game's is damaged.
grep -q fonts-dejavu-core <<< "$(dpkg-deb --field "$data" Depends)" || fail "quorrin-data does not depend on fonts-dejavu-core"
dpkg-deb -x "$program" "$work/x"
dpkg-deb -x "$data" "$work/x"
file "$work/x/usr/games/quorrin" | grep -q "not stripped" && fail "the program is not stripped"
"$work/x/usr/games/quorrin" --help | grep -qF "$work/x/usr/share/quorrin/assets" || fail "from /usr/games the program does not look in /usr/share/quorrin/assets"
lintian -I --pedantic --tag-display-limit 0 "$program" "$data" 2>&1 | grep -v "running with root privileges" > "$work/lintian" || true
cat "$work/lintian"
# Every tag is a fault to mend but these, which a package built by CPack outside a Debian source
# tree cannot avoid or which say nothing about a parent's system:
# - no-homepage-field: the project has no web page yet.
# - hardening-no-fortify-functions, in an unoptimised (Debug) build only: checked buffer
#   functions need the optimiser; the release build that makes the real package has them.
allowed='no-homepage-field'
if grep -q '^CMAKE_BUILD_TYPE:STRING=Debug$' "$build/CMakeCache.txt"; then allowed="$allowed|hardening-no-fortify-functions"; fi
if grep -E '^[EWIP]:' "$work/lintian" | grep -vE " ($allowed)( |\$)" > "$work/faults"; then
  cat "$work/faults" >&2
  fail "lintian reports the tags above"
fi
echo "debian_package: $(basename "$program") and $(basename "$data") built; lintian -I --pedantic: clean"
