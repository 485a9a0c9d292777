#!/usr/bin/env bash
# Builds the tests that run code on several threads with ThreadSanitizer and runs them: the
# picture streamer's worker (engine) and the simulator's runs (simulate, the bots, the
# playability check, through the built match3 too). Only those targets are built, in build-tsan.
#   scripts/tsan.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build-tsan
JOBS=${1:-$(nproc 2>/dev/null || echo 2)}
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBB_TSAN=ON -DBB_WARNINGS_AS_ERRORS=ON \
  -DBB_BUILD_BENCH=OFF "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target engine_tests cli_tests match3

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The game takes its first language from the system's: the tests expect English.
export LANGUAGE= LC_ALL=C.UTF-8
# A race is a failure: the report, then exit code 66 from the process that saw it.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
THREADED='^(RenderScene\.|SimulateCommandTest\.|SimulatorTest\.|LookaheadSimulationTest\.|ContentPlayabilityTest\.)'
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 900 -R "$THREADED"
