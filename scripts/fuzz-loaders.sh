#!/usr/bin/env bash
# Coverage-guided fuzzing of the loaders (libFuzzer, clang++ with ASan + UBSan).
#
# Builds the fuzz program in build-libfuzzer (a separate clang configuration; the main build stays
# on g++), then runs each target named (every target when none is) for SECONDS, JOBS targets at a
# time. Each target's corpus grows in build-libfuzzer/corpus/TARGET (seeded from the bundled
# content and the records the game writes; kept between runs). A crash, a hang, a leak, a memory
# blow-up or a sanitizer report stops that target and leaves the input in
# build-libfuzzer/findings/TARGET/ and the report in build-libfuzzer/logs/TARGET.log; copy the
# input to tests/fuzz-corpus/TARGET/ so that ./test.sh replays it from then on.
#
# With --keep-going a target goes on after a finding (libFuzzer's fork mode) and keeps every
# input that fails, so that one run shows all that it can find.
#
# Usage: scripts/fuzz-loaders.sh [--jobs N] [--keep-going] [--no-build] SECONDS [TARGET...]
#        scripts/fuzz-loaders.sh --list
# Exit code 0 when nothing was found, 1 when something was, 2 for a bad command line.
# One finding again: BB_FUZZ_TARGET=TARGET build-libfuzzer/fuzz/fuzz_loaders FILE
set -uo pipefail
# One block, read whole before it runs: a run of ten minutes is not disturbed by editing the script.
{
cd "$(dirname "$0")/.."

BUILD=build-libfuzzer
PROGRAM=$BUILD/fuzz/fuzz_loaders
# A single input that runs longer than this is a hang (the slowest target takes a few ms).
INPUT_SECONDS=10
# Large enough for any bundled file, small enough to keep the fuzzer fast; nesting and sizes
# beyond it are tried by the tests of the hostile content folder.
MAX_LEN=65536

usage() {
  sed -n 's/^# Usage: //p; s/^#        //p' "$0" | sed 's/^/usage: /' >&2
  exit 2
}

jobs=1
build=1
keep_going=()
list=0
while [ $# -gt 0 ]; do
  case $1 in
    --jobs) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    --no-build) build=0; shift ;;
    --keep-going) keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); shift ;;
    --list) list=1; shift ;;
    -h|--help) usage ;;
    -*) echo "fuzz-loaders: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
if [ "$list" -eq 0 ]; then
  [ $# -ge 1 ] || usage
  seconds=$1
  shift
  [[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "fuzz-loaders: SECONDS must be a positive whole number" >&2; usage; }
fi
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "fuzz-loaders: --jobs needs a positive whole number" >&2; usage; }

if [ "$build" -eq 1 ]; then
  ./scripts/setup.sh --fuzz >&2 || exit 1
  cmake -S . -B "$BUILD" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBB_FUZZ=ON \
    -DBB_BUILD_TESTS=OFF -DBB_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" >/dev/null || exit 1
  ./scripts/build-quietly.sh "$BUILD" "$(( jobs > 8 ? 8 : (jobs < 4 ? 4 : jobs) ))" fuzz_loaders || exit 1
fi
[ -x "$PROGRAM" ] || { echo "fuzz-loaders: $PROGRAM is not built" >&2; exit 1; }

mapfile -t known < <(BB_FUZZ_TARGET=list "$PROGRAM")
if [ "$list" -eq 1 ]; then
  printf '%s\n' "${known[@]}"
  exit 0
fi
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${known[@]}")
for target in "${targets[@]}"; do
  if ! printf '%s\n' "${known[@]}" | grep -qx -- "$target"; then
    echo "fuzz-loaders: unknown target '$target' (known: ${known[*]})" >&2
    exit 2
  fi
done

# The targets read the bundled content at every start (fork mode starts often): a copy of it,
# so that a checkout or merge during a long run changes nothing under the fuzzer.
rm -rf "$BUILD/content"
mkdir -p "$BUILD/content"
for part in content/*; do
  case $part in content/art|content/audio) ;; *) cp -r "$part" "$BUILD/content/" ;; esac
done
export BB_FUZZ_CONTENT=$PWD/$BUILD/content

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if command -v llvm-symbolizer >/dev/null 2>&1; then
  export ASAN_SYMBOLIZER_PATH=$(command -v llvm-symbolizer)
fi

# Runs one target; its summary line goes to standard output.
fuzz_one() {
  local target=$1
  local corpus=$BUILD/corpus/$target findings=$BUILD/findings/$target log=$BUILD/logs/$target.log
  # The findings of the last run only: whatever is worth keeping is in tests/fuzz-corpus by now.
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings" "$BUILD/logs"
  : >"$log"
  BB_FUZZ_TARGET=$target BB_FUZZ_WRITE_SEEDS=$corpus "$PROGRAM" >/dev/null 2>"$log" || {
    echo "$target: the seeds could not be written (see $log)"
    return 1
  }
  local kept=() started=$SECONDS
  if [ -d tests/fuzz-corpus/$target ]; then
    kept=(tests/fuzz-corpus/$target)
  fi
  BB_FUZZ_TARGET=$target "$PROGRAM" -max_total_time="$seconds" -timeout="$INPUT_SECONDS" \
    -rss_limit_mb=2048 -max_len="$MAX_LEN" -print_final_stats=1 -artifact_prefix="$findings/" \
    "${keep_going[@]}" "$corpus" "${kept[@]}" >>"$log" 2>&1
  local code=$? ran=$(( SECONDS - started ))
  # The final statistics, or in fork mode the last progress line ("#123456: cov: ...").
  local runs=$(sed -n 's/^stat::number_of_executed_units: *//p; s/^#\([0-9]*\): .*/\1/p' "$log" | tail -1)
  local count=$(ls "$findings" | wc -l)
  if [ "$code" -eq 0 ] && [ "$count" -eq 0 ]; then
    echo "$target: nothing found in ${ran} s (${runs:-?} inputs, corpus $(ls "$corpus" | wc -l))"
    return 0
  fi
  local what=$(grep -m1 -E 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|terminate called|SUMMARY' "$log")
  echo "$target: FOUND after ${ran} s: ${what:-exit code $code} -> $count input(s) in $findings (log $log)"
  return 1
}

status=0
running=0
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running=$(( running + 1 ))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$(( running - 1 ))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$(( running - 1 ))
done
exit "$status"
}
