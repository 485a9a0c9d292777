#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the game (burrowburst) in its window.
# Arguments are passed to match3 (for example: ./run.sh difficulty, ./run.sh play level_03).
#
# ./run.sh web [--build] [--host ADDR] [--port N]: the game for the browser, built into build-web/
# and served on http://127.0.0.1:8000/ (--host 0.0.0.0 lets a phone on the same network open it);
# --build only builds.
set -euo pipefail
cd "$(dirname "$0")"

if [ "${1:-}" = "web" ]; then
  shift
  BUILD_ONLY=false
  SERVE=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --build) BUILD_ONLY=true; shift ;;
      --host | --port)
        [ $# -ge 2 ] || { echo "usage: ./run.sh web [--build] [--host ADDR] [--port N]" >&2; exit 2; }
        SERVE+=("$1" "$2"); shift 2 ;;
      *) echo "usage: ./run.sh web [--build] [--host ADDR] [--port N]" >&2; exit 2 ;;
    esac
  done
  ./scripts/setup.sh --web >&2
  ./scripts/web-build.sh >&2
  if [ "$BUILD_ONLY" = true ]; then
    exit 0
  fi
  exec python3 scripts/web-serve.py --root build-web "${SERVE[@]}"
fi
# Standard output belongs to match3 (./run.sh simulate ... --json | jq): installing and building
# report on standard error, and an up-to-date build says nothing.
./scripts/setup.sh >&2

BUILD=build
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBB_BUILD_TESTS=OFF >/dev/null
./scripts/build-quietly.sh "$BUILD" "$JOBS" burrowburst match3

if [ $# -eq 0 ]; then
  exec "$BUILD/cli/burrowburst"
fi
exec "$BUILD/cli/match3" "$@"
