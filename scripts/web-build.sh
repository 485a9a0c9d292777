#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (index.html, burrowburst.js, .wasm, .data) and
# the test bundle into build-web/test/: the third-party libraries first (scripts/web-deps.sh,
# cached outside the checkout), then the game's libraries with emscripten.
#
#   scripts/web-build.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc 2>/dev/null || echo 2)
if [ "${1:-}" = "-j" ]; then JOBS="$2"; fi

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
PREFIX=$(scripts/web-deps.sh -j "$JOBS")
BUILD=build-web
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$BUILD/Makefile" ] || ! grep -q "^BB_WEB_PREFIX:INTERNAL=$PREFIX$" "$BUILD/CMakeCache.txt"; then
  rm -rf "$BUILD"
  emcmake cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release "-DCMAKE_PREFIX_PATH=$PREFIX" \
    "-DCMAKE_FIND_ROOT_PATH=$PREFIX" "-DBB_WEB_PREFIX:INTERNAL=$PREFIX" "${LAUNCHER[@]}" >/dev/null
fi
./scripts/build-quietly.sh "$BUILD" "$JOBS" burrowburst burrowburst_test
