#!/usr/bin/env bash
# Installs what is missing, builds the release and runs the game in its window.
# Arguments are passed to match3 (for example: ./run.sh difficulty, ./run.sh play level_03).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

BUILD=build
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBB_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target match3

exec "$BUILD/cli/match3" "$@"
