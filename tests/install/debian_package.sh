#!/usr/bin/env bash
# Builds the Debian package with CPack from the build and inspects it: the files a parent's system
# needs are in it, its dependencies were worked out from the libraries the program links, and
# lintian reports no error. Exit 77 (skipped) where a packaging tool is missing.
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
deb=$(ls "$work"/quorrin_*.deb)
dpkg-deb --contents "$deb" > "$work/contents"
for f in ./usr/games/quorrin ./usr/share/quorrin/assets/images/ZQ_BF_Bg.png ./usr/share/applications/org.quorrin.Quorrin.desktop \
         ./usr/share/metainfo/org.quorrin.Quorrin.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/quorrin.png \
         ./usr/share/man/man6/quorrin.6.gz ./usr/share/doc/quorrin/copyright ./usr/share/doc/quorrin/changelog.gz; do
  grep -q " $f\$" "$work/contents" || fail "not in the package: $f"
done
depends=$(dpkg-deb --field "$deb" Depends)
echo "debian_package: Depends: $depends"
# fonts-dejavu-core: the font the program always has (fontconfig finds it) when the game's is damaged.
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libfontconfig1 libc6 fonts-dejavu-core; do
  grep -q "$lib" <<< "$depends" || fail "Depends lacks $lib"
done
dpkg-deb -x "$deb" "$work/x"
file "$work/x/usr/games/quorrin" | grep -q "not stripped" && fail "the program is not stripped"
"$work/x/usr/games/quorrin" --help | grep -qF "$work/x/usr/share/quorrin/assets" || fail "from /usr/games the program does not look in /usr/share/quorrin/assets"
lintian --tag-display-limit 0 "$deb" > "$work/lintian" 2>&1 || true
cat "$work/lintian"
if grep -q "^E:" "$work/lintian"; then fail "lintian reports errors"; fi
echo "debian_package: $(basename "$deb") built; lintian: no errors"
