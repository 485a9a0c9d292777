#!/usr/bin/env bash
# Builds targets of a configured build folder with the build's progress on standard error, and
# prints nothing when everything is up to date, so that the caller's standard output stays its own.
# Usage: scripts/build-quietly.sh BUILD_DIR JOBS TARGET...
set -uo pipefail
build=$1
jobs=$2
shift 2
targets=()
for target in "$@"; do
  targets+=(--target "$target")
done
cmake --build "$build" -j "$jobs" "${targets[@]}" 2>&1 |
  grep --line-buffered -v -E \
    '^\[ *[0-9]+%\] Built target |^Consolidate compiler generated dependencies of target |^ninja: no work to do\.$' >&2
exit "${PIPESTATUS[0]}"
