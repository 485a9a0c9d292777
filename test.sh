#!/usr/bin/env bash
# Installs what is missing, then:
#   1. checks the formatting of every C++ source (scripts/format.sh --check);
#   2. builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (warnings,
#      -Wshadow among them, as errors) and runs every test, the layering check among them;
#   3. runs clang-tidy over the sources changed since the merge base with main;
#   4. builds the tests that use threads with ThreadSanitizer and runs them (scripts/tsan.sh).
# BB_QUICK=1 stops after step 2.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh

./scripts/format.sh --check

BUILD=build-test
JOBS=$(nproc 2>/dev/null || echo 2)
LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DBB_SANITIZE=ON -DBB_WARNINGS_AS_ERRORS=ON \
  -DBB_BUILD_BENCH=ON "${LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" -j "$JOBS"

(
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  # The game takes its first language from the system's: the tests expect English.
  export LANGUAGE= LC_ALL=C.UTF-8
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 600
)
if [[ "${BB_QUICK:-0}" == 1 ]]; then
  exit 0
fi

./scripts/tidy-changed.sh "$BUILD"
./scripts/tsan.sh "$JOBS"
