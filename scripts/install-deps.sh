#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
# As root it runs apt-get; otherwise it prints the one command to run and fails.
#
#   scripts/install-deps.sh          what `make build`, `make run` and `make test` need
#   scripts/install-deps.sh assets   what `make assets` (tools/build_assets.py) needs
#   scripts/install-deps.sh web      what `make web` and `make web-test` need besides the build's
#   scripts/install-deps.sh web-bench  what `make web-bench` needs besides those
set -euo pipefail

case "${1:-build}" in
  build)
    packages=(
      build-essential cmake pkg-config
      libsqlite3-dev libpugixml-dev nlohmann-json3-dev libcli11-dev
      libgtest-dev libgmock-dev libbenchmark-dev
      clang-14 libclang-rt-14-dev
      libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
      fonts-comic-neue fonts-dejavu-core
      default-jdk-headless
      python3 python3-cairo
      xvfb xauth libx11-dev icewm
      lintian appstream desktop-file-utils dpkg-dev fakeroot file
    )
    ;;
  assets)
    # Pictures are drawn with cairo and lettered in Comic Neue, which is also the shipped font
    # (fc-match finds it); sounds are made with sox (MP3 through libsox-fmt-mp3) and lame; the
    # spoken lines with festival and its HTS voice festvox-us-slt-hts. pngquant makes pictures
    # small for the browser's packages (scripts/assemble_web.py).
    packages=(python3 python3-cairo fontconfig fonts-comic-neue sox libsox-fmt-mp3 lame festival festvox-us-slt-hts
              pngquant)
    ;;
  web)
    # The browser build (make web, make web-test): emscripten, the tools that make its libraries
    # from Debian's source packages (apt-get source; a host compiler and tcl for SQLite's
    # amalgamation), cairo for the icons, pngquant for small pictures, brotli for the site's
    # precompressed copies, and the browser the tests drive.
    packages=(build-essential cmake python3 python3-cairo emscripten dpkg-dev xz-utils tcl chromium python3-websocket
              pngquant brotli)
    ;;
  web-bench)
    # make web-bench besides the above: npm installs Lighthouse (from the npm registry) into build/.
    packages=(npm)
    ;;
  *)
    echo "usage: $0 [build|assets|web|web-bench]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Another apt (an unattended upgrade, a second build) may hold the package lock for a while:
# wait for it up to lock_wait seconds instead of failing at once.
lock_wait=${QUORRIN_APT_LOCK_WAIT:-900}
apt_waiting() {
  local end=$(( $(date +%s) + lock_wait )) log status
  log=$(mktemp)
  while :; do
    status=0
    apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>"$log" || status=$?
    cat "$log" >&2
    # apt-get update takes no lock timeout on every apt: while time is left, try again
    if [ "$status" -eq 0 ] || [ "$(date +%s)" -ge "$end" ] || ! grep -q "Could not get lock" "$log"; then
      rm -f "$log"
      return "$status"
    fi
    echo "install-deps: waiting for another package manager to finish" >&2
    sleep 5
  done
}

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt_waiting update -qq
  apt_waiting install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
