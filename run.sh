#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the game (burrowburst) in its window.
# Arguments are passed to match3 (for example: ./run.sh difficulty, ./run.sh play level_03).
set -euo pipefail
cd "$(dirname "$0")"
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
