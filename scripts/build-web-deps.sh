#!/usr/bin/env bash
# Builds the browser build's libraries as static WebAssembly archives with emscripten, from
# Debian's own source packages: SDL2, SDL2_image (stb_image for PNG), FreeType, SDL2_ttf,
# SDL2_mixer (its own dr_mp3 and stb_vorbis), the SQLite amalgamation and pugixml.
#
# Emscripten's download-on-demand ports need the internet and Debian's emscripten keeps its
# library cache frozen, so the page links these archives by their full path instead.
#
# Everything lands in a cache folder (default ~/.cache/quorrin-web, or $QUORRIN_WEB_DEPS) with
# one prefix for all libraries. Each library is rebuilt only when its key changes: its source
# version, the emscripten version, its recipe below, or the key of a library it builds on.
# The apt source entries come from the machine's own apt entries (each deb entry as deb-src),
# kept in a private apt folder inside the cache: the system's apt setup is not touched.
#
# Usage: scripts/build-web-deps.sh [OUTPUT.cmake]
#   writes OUTPUT.cmake (default: <cache>/deps.cmake) naming the include folder and archives.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cache="${QUORRIN_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/quorrin-web}"
output="${1:-$cache/deps.cmake}"
jobs="${JOBS:-$(nproc)}"
prefix="$cache/prefix"
mkdir -p "$cache/stamps" "$cache/src" "$cache/work" "$prefix"

# Node modules emscripten needs for optimised links live in Debian's node folder.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Size first: the archives end in a page that is downloaded on every first visit.
export CFLAGS="-Oz"
export CXXFLAGS="-Oz"

log() { echo "web-deps: $*" >&2; }

exec 9>"$cache/lock"
flock 9

emcc_version="$(emcc -dumpversion 2>/dev/null || true)"
[ -n "$emcc_version" ] || { log "emcc not found (run: make deps-web)"; exit 1; }

# ---- private apt setup: deb-src entries derived from the machine's deb entries ----------------

apt_dir="$cache/apt"
apt_opts=(-o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "APT::Sandbox::User=$(id -un)")

derive_sources() {
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
    python3 "$here/derive_deb_src.py" "$apt_dir/sources.list.d/derived.sources"
    : > "$apt_dir/sources.list"
}

# Refreshes the source lists at most once a day; offline, the last lists (or builds) serve.
refresh_lists() {
    local stamp="$apt_dir/updated"
    if [ -f "$stamp" ] && [ -n "$(find "$stamp" -mmin -1440 2>/dev/null)" ]; then return 0; fi
    derive_sources
    if apt-get "${apt_opts[@]}" -qq update >/dev/null 2>"$apt_dir/update.log"; then
        touch "$stamp"
    else
        log "could not refresh the source lists (offline?): $(tail -1 "$apt_dir/update.log")"
    fi
}

# Prints the version apt-get source would fetch for a source package, or nothing.
source_version() {
    apt-get "${apt_opts[@]}" source --print-uris -qq "$1" 2>/dev/null \
        | sed -n "s/^'[^']*' $1_\([^ ]*\)\.dsc .*/\1/p" | head -1
}

# Unpacks the source package (Debian patches applied) and prints its folder.
fetch_source() {
    local pkg="$1" version="$2" dir="$cache/src/$1_$2"
    if [ ! -f "$dir/.complete" ]; then
        rm -rf "$dir" && mkdir -p "$dir"
        log "fetching the $pkg $version source package"
        (cd "$dir" && apt-get "${apt_opts[@]}" source -qq "$pkg=$version" >/dev/null)
        touch "$dir/.complete"
    fi
    find "$dir" -mindepth 1 -maxdepth 1 -type d | head -1
}

# ---- recipes: one function per library; each gets its unpacked source folder -----------------

cmake_static() {  # source-dir build-dir cmake-args...
    local src="$1" build="$2"
    shift 2
    rm -rf "$build"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build.log" 2>&1 || { tail -30 "$build.log"; return 1; }
    emmake cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -30 "$build.log"; return 1; }
    cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log"; return 1; }
}

build_sdl2() {
    cmake_static "$1" "$cache/work/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
}

build_freetype() {
    cmake_static "$1" "$cache/work/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_image() {
    cmake_static "$1" "$cache/work/sdl2_image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON \
        -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
        -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
        -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
        -DSDL2IMAGE_XV=OFF
}

build_sdl2_ttf() {
    cmake_static "$1" "$cache/work/sdl2_ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

build_sdl2_mixer() {
    cmake_static "$1" "$cache/work/sdl2_mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON \
        -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_VORBIS=STB
}

# The amalgamation is generated on the build machine (it needs tclsh), then compiled with emcc.
build_sqlite3() {
    local work="$cache/work/sqlite3"
    rm -rf "$work" && mkdir -p "$work"
    (cd "$work" && "$1/configure" --disable-tcl >"$work.log" 2>&1 && make sqlite3.c >>"$work.log" 2>&1) \
        || { tail -30 "$work.log"; return 1; }
    # The options SQLite recommends for a small, single-threaded library that needs no extensions.
    emcc -Oz -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
        -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_OMIT_DECLTYPE \
        -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_USE_ALLOCA
    mkdir -p "$prefix/lib" "$prefix/include"
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/sqlite3.h" "$prefix/include/"
}

build_pugixml() {
    cmake_static "$1" "$cache/work/pugixml" -DPUGIXML_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="-Oz -fno-exceptions" \
        -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz" -DPUGIXML_NO_EXCEPTIONS=ON
}

# Header-only: its single header is all the build needs.
build_nlohmann_json() {
    mkdir -p "$prefix/include"
    rm -rf "$prefix/include/nlohmann"
    cp -r "$1/single_include/nlohmann" "$prefix/include/"
}

# ---- driver ----------------------------------------------------------------------------------

# name, Debian source package, libraries it builds on, the file it installs (under the prefix)
libraries=(
    "sdl2         libsdl2        -              lib/libSDL2.a"
    "freetype     freetype       -              lib/libfreetype.a"
    "sdl2_image   libsdl2-image  sdl2           lib/libSDL2_image.a"
    "sdl2_ttf     libsdl2-ttf    sdl2,freetype  lib/libSDL2_ttf.a"
    "sdl2_mixer   libsdl2-mixer  sdl2           lib/libSDL2_mixer.a"
    "sqlite3      sqlite3        -              lib/libsqlite3.a"
    "pugixml      pugixml        -              lib/libpugixml.a"
    "nlohmann_json nlohmann-json3 -             include/nlohmann/json.hpp"
)

refresh_lists
declare -A keys=()
products=()
for entry in "${libraries[@]}"; do
    read -r name pkg needs product <<<"$entry"
    version="$(source_version "$pkg")"
    stamp="$cache/stamps/$name"
    if [ -z "$version" ]; then
        # No source lists (offline): the last build serves as long as it is complete.
        if [ -f "$stamp" ] && [ -f "$prefix/$product" ]; then
            keys[$name]="$(cat "$stamp")"
            products+=("$prefix/$product")
            continue
        fi
        log "no source version for $pkg and no earlier build"; exit 1
    fi
    key="$name $version emcc-$emcc_version $(declare -f "build_$name" cmake_static | sha256sum | cut -c1-16)"
    if [ "$needs" != "-" ]; then
        IFS=, read -ra deps <<<"$needs"
        for d in "${deps[@]}"; do key+=" [${keys[$d]}]"; done
    fi
    key="$(echo "$key" | sha256sum | cut -c1-16) $name $version"
    keys[$name]="$key"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ] && [ -f "$prefix/$product" ]; then
        products+=("$prefix/$product")
        continue
    fi
    src="$(fetch_source "$pkg" "$version")"
    log "building $name $version"
    start=$SECONDS
    rm -f "$stamp"
    "build_$name" "$src"
    [ -f "$prefix/$product" ] || { log "$name built no $product"; exit 1; }
    echo "$key" > "$stamp"
    log "built $name in $((SECONDS - start)) s"
    products+=("$prefix/$product")
done

mkdir -p "$(dirname "$output")"
{
    echo "# Written by scripts/build-web-deps.sh: the browser build's libraries."
    echo "set(QUORRIN_WEB_PREFIX \"$prefix\")"
    echo "set(QUORRIN_WEB_INCLUDE_DIRS \"$prefix/include\" \"$prefix/include/SDL2\")"
    echo "set(QUORRIN_WEB_LIBRARIES"
    # Order for the linker: users before what they use.
    for a in SDL2_mixer SDL2_ttf freetype SDL2_image SDL2 sqlite3 pugixml; do echo "  \"$prefix/lib/lib$a.a\""; done
    echo ")"
    echo "set(QUORRIN_WEB_DEPS_KEYS \"$(for n in "${!keys[@]}"; do printf '%s;' "${keys[$n]}"; done)\")"
} > "$output.tmp"
mv "$output.tmp" "$output"
log "libraries ready in $prefix (${#products[@]} libraries); wrote $output"
