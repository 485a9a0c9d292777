#!/usr/bin/env bash
# Builds the third-party libraries of the browser build (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf
# with FreeType, SQLite, fmt, nlohmann-json) as static WebAssembly libraries from Debian's source
# packages, into a cache outside the checkout keyed by their versions, the compiler's version and
# this script. Prints the install prefix on standard output; everything else goes to standard
# error. A cached prefix is reused at once (no network).
#
#   scripts/web-deps.sh [-j N]
#
# BB_WEB_CACHE chooses the cache folder (default: $XDG_CACHE_HOME/burrowburst/web, else
# ~/.cache/burrowburst/web). The versions are those of the Debian packages installed for the
# desktop build, so both builds use the same library code. The deb-src entry is derived from the
# machine's own Debian source list and kept in a private apt state: the system's is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
SCRIPT="$PWD/scripts/web-deps.sh"

JOBS=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
  case "$1" in
    -j) JOBS="$2"; shift 2 ;;
    -j*) JOBS="${1#-j}"; shift ;;
    *) echo "usage: scripts/web-deps.sh [-j N]" >&2; exit 2 ;;
  esac
done

log() { echo "web-deps: $*" >&2; }
die() { echo "web-deps: error: $*" >&2; exit 1; }

command -v emcc >/dev/null || die "emcc is missing (scripts/setup.sh --web installs it)"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Source package and version of each library, taken from the installed development package.
DEV_PACKAGES=(libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfreetype-dev
  libsqlite3-dev libfmt-dev nlohmann-json3-dev)
declare -A VERSION
SOURCES=()
for dev in "${DEV_PACKAGES[@]}"; do
  line=$(dpkg-query -W -f='${source:Package} ${source:Version}' "$dev" 2>/dev/null) ||
    die "$dev is not installed (scripts/setup.sh installs it)"
  src=${line% *}
  VERSION[$src]=${line#* }
  SOURCES+=("$src")
done

EMCC_VERSION=$(emcc --version | head -n1)
KEY=$( {
  for src in "${SOURCES[@]}"; do echo "$src=${VERSION[$src]}"; done
  echo "$EMCC_VERSION"
  sha256sum "$SCRIPT" | cut -d' ' -f1
} | sha256sum | cut -c1-16)

CACHE=${BB_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/burrowburst/web}
PREFIX="$CACHE/deps-$KEY"
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

START=$(date +%s)
log "building the browser's libraries into $PREFIX (once per machine; -j$JOBS)"
WORK="$CACHE/work-$KEY"
rm -rf "$WORK" "$PREFIX"
mkdir -p "$WORK" "$PREFIX"

# --- Sources: a private apt state whose list is the system's own with type deb-src.
APT="$WORK/apt"
mkdir -p "$APT/lists/partial" "$APT/parts" "$APT/archives/partial"
: >"$APT/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$APT/parts/$(basename "$f")"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$APT/sources.list"
done
APT_OPTS=(-o "Dir::Etc::SourceList=$APT/sources.list" -o "Dir::Etc::SourceParts=$APT/parts"
  -o "Dir::State::Lists=$APT/lists" -o "Dir::Cache::Archives=$APT/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "APT::Sandbox::User=root"
  -o "Debug::NoLocking=1")
log "reading the source index"
apt-get "${APT_OPTS[@]}" -qq update >&2 || die "apt-get update of the derived deb-src list failed"

SRC="$WORK/src"
mkdir -p "$SRC"
declare -A DIR
for src in "${SOURCES[@]}"; do
  log "fetching $src ${VERSION[$src]}"
  (cd "$SRC" && apt-get "${APT_OPTS[@]}" -qq source "$src=${VERSION[$src]}" >/dev/null 2>"$WORK/$src.fetch.log") ||
    die "apt-get source $src=${VERSION[$src]} failed (see $WORK/$src.fetch.log)"
  upstream=${VERSION[$src]#*:}
  upstream=${upstream%-*}
  upstream=${upstream%%+*}
  d=$(find "$SRC" -maxdepth 1 -mindepth 1 -type d -name "$src-$upstream*" | head -n1)
  [ -n "$d" ] || die "no source folder for $src after apt-get source"
  DIR[$src]=$d
done

export CFLAGS="-O2" CXXFLAGS="-O2"
CMAKE_COMMON=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_INSTALL_PREFIX=$PREFIX" "-DCMAKE_PREFIX_PATH=$PREFIX" "-DCMAKE_FIND_ROOT_PATH=$PREFIX"
  -DCMAKE_POLICY_DEFAULT_CMP0077=NEW -Wno-dev)

# cmake_build NAME SOURCE_DIR ARGS...: configure, build and install one library.
cmake_build() {
  local name=$1 dir=$2
  shift 2
  log "building $name"
  local t0
  t0=$(date +%s)
  emcmake cmake -S "$dir" -B "$WORK/build-$name" "${CMAKE_COMMON[@]}" "$@" >"$WORK/$name.log" 2>&1 ||
    die "configuring $name failed (see $WORK/$name.log)"
  cmake --build "$WORK/build-$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 ||
    die "building $name failed (see $WORK/$name.log)"
  cmake --install "$WORK/build-$name" >>"$WORK/$name.log" 2>&1 ||
    die "installing $name failed (see $WORK/$name.log)"
  log "built $name in $(($(date +%s) - t0)) s"
}

cmake_build SDL2 "${DIR[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cmake_build freetype "${DIR[freetype]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# The game's pictures are SVG (built-in rasteriser) and PNG (stb); its sounds Ogg Vorbis (stb).
cmake_build SDL2_image "${DIR[libsdl2-image]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON
cmake_build SDL2_mixer "${DIR[libsdl2-mixer]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
cmake_build SDL2_ttf "${DIR[libsdl2-ttf]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
cmake_build fmt "${DIR[fmtlib]}" -DFMT_TEST=OFF -DFMT_DOC=OFF -DFMT_INSTALL=ON
cmake_build nlohmann_json "${DIR[nlohmann-json3]}" -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite: its amalgamation, one file, compiled without threads or extension loading.
log "building SQLite"
t0=$(date +%s)
SQL="${DIR[sqlite3]}"
if [ ! -f "$SQL/sqlite3.c" ]; then
  (cd "$SQL" && mkdir -p bld && cd bld && ../configure --disable-tcl >"$WORK/sqlite3.log" 2>&1 &&
    make sqlite3.c >>"$WORK/sqlite3.log" 2>&1) || die "making SQLite's amalgamation failed (see $WORK/sqlite3.log)"
  cp "$SQL/bld/sqlite3.c" "$SQL/bld/sqlite3.h" "$SQL/"
fi
mkdir -p "$PREFIX/lib" "$PREFIX/include"
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
  -c "$SQL/sqlite3.c" -o "$WORK/sqlite3.o" >>"$WORK/sqlite3.log" 2>&1 ||
  die "compiling SQLite failed (see $WORK/sqlite3.log)"
emar rcs "$PREFIX/lib/libsqlite3.a" "$WORK/sqlite3.o"
cp "$SQL/sqlite3.h" "$PREFIX/include/"
log "built SQLite in $(($(date +%s) - t0)) s"

{
  for src in "${SOURCES[@]}"; do echo "$src ${VERSION[$src]}"; done
  echo "$EMCC_VERSION"
} >"$PREFIX/versions.txt"
rm -rf "$WORK"
touch "$PREFIX/.complete"
log "done in $(($(date +%s) - START)) s"
echo "$PREFIX"
