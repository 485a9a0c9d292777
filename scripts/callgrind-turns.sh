#!/usr/bin/env bash
# Counts the instructions of a bot's turn with callgrind (counts are stable on a shared
# machine, where times are not). Runs `match3 simulate` on one thread at two run counts and
# splits each run's instructions, from callgrind's inclusive costs, into
#   per turn: ABot::Play (the gesture and the whole resolution it sets off, to the next input)
#   per choice: the bot's Choose (for the lookahead bot, its copies and trial turns; its
#               trial turns also call ABot::Play, so read only this column for it)
#   per game: the rest of Simulator::Play (each game's reset of the level, its set-up and first
#             settling, with the worker's levels built once and torn down spread over the games)
# and prints the difference of the two program totals per turn as a cross-check (it spreads
# each game's set-up over that game's turns). Usage:
#   scripts/callgrind-turns.sh [--match3 PATH] [--level ID] [--bot random|greedy|lookahead]
#                              [--runs A,B] [--seed S]
# Defaults: the release build's match3 (build-rel), level_01, the random bot, 40 and 120 runs.
set -euo pipefail
cd "$(dirname "$0")/.."

MATCH3=build-rel/cli/match3
LEVEL=level_01
BOT=random
RUNS=40,120
SEED=1
while [ $# -gt 0 ]; do
  case "$1" in
    --match3) MATCH3=$2; shift 2 ;;
    --level) LEVEL=$2; shift 2 ;;
    --bot) BOT=$2; shift 2 ;;
    --runs) RUNS=$2; shift 2 ;;
    --seed) SEED=$2; shift 2 ;;
    *) echo "error: unknown argument $1 (see the comment at the top of $0)" >&2; exit 2 ;;
  esac
done
for tool in valgrind callgrind_annotate; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "error: $tool is not installed (scripts/setup.sh installs valgrind)" >&2
    exit 1
  fi
done
if [ ! -x "$MATCH3" ]; then
  echo "error: $MATCH3 is not built (cmake --build build-rel --target match3)" >&2
  exit 1
fi
IFS=, read -r -a counts <<<"$RUNS"
if [ ${#counts[@]} -ne 2 ] || [ "${counts[0]}" -ge "${counts[1]}" ]; then
  echo "error: --runs takes two rising run counts, for example 40,120" >&2
  exit 2
fi

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
samples=()
for runs in "${counts[@]}"; do
  valgrind --tool=callgrind --callgrind-out-file="$WORK/out.$runs" \
    "$MATCH3" simulate --content content "$LEVEL" --runs "$runs" --seed "$SEED" --bot "$BOT" \
    --threads 1 --json >"$WORK/json.$runs" 2>"$WORK/log.$runs"
  callgrind_annotate --inclusive=yes --threshold=100 "$WORK/out.$runs" >"$WORK/annotated.$runs" 2>/dev/null
  inclusive() { grep -m1 -F "$1" "$WORK/annotated.$runs" | awk '{gsub(",", "", $1); print $1}' || echo 0; }
  total=$(sed -n 's/^summary: //p' "$WORK/out.$runs")
  turns=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["turns"])' "$WORK/json.$runs")
  samples+=("$runs $turns $total $(inclusive 'Simulator::Play(') $(inclusive 'ABot::Play(') $(inclusive 'Bot::Choose(')")
done

python3 - "$LEVEL" "$BOT" "${samples[@]}" <<'PY'
import sys
level, bot = sys.argv[1], sys.argv[2]
rows = [tuple(int(v) for v in s.split()) for s in sys.argv[3:]]
print(f"{level}, {bot} bot")
for runs, turns, total, games, play, choose in rows:
    print(f"{runs:5d} runs {turns:6d} turns: {play / turns:9,.0f} per turn, {choose / turns:11,.0f} per choice, "
          f"{(games - play - choose) / runs:9,.0f} per game of set-up and teardown ({total:,} in all)")
(r0, t0, total0, *_), (r1, t1, total1, *_) = rows
print(f"difference of the totals per turn: {(total1 - total0) / (t1 - t0):9,.0f}")
PY
