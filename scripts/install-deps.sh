#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing (`web` adds the browser build's).
# As root it runs apt-get; otherwise it prints the one command to run and fails.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsqlite3-dev libpugixml-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  default-jdk-headless
  python3 python3-cairo
  xvfb xauth
)
# The browser build (make web, make web-test): emscripten, the tools that make its libraries from
# Debian's source packages, and the browser the tests drive.
if [ "${1:-}" = web ]; then
  packages+=(emscripten dpkg-dev xz-utils tcl chromium python3-websocket)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
