#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the game.
# Arguments are passed to match3 (for example: ./run.sh simulate ...).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

BUILD=build
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBB_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target match3

if [ $# -gt 0 ]; then
  exec "$BUILD/cli/match3" "$@"
fi
exec "$BUILD/cli/match3" difficulty --content content
