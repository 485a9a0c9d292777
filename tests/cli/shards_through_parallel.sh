#!/usr/bin/env bash
# Eight shards of a difficulty run and of a simulation, run side by side by GNU parallel as a batch
# engine would, merge into exactly what one process playing every run prints.
# Usage: shards_through_parallel.sh MATCH3 CONTENT
set -euo pipefail
match3=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
  local name=$1
  shift
  "$match3" "$@" --threads 2 --shard 1/1 >"$work/$name.whole.json" 2>/dev/null
  parallel --halt now,fail=1 -j 8 \
    "'$match3' $* --threads 1 --shard {}/8 > '$work/$name.{}.json' 2>/dev/null" ::: 1 2 3 4 5 6 7 8
  "$match3" merge "$work/$name".[1-8].json >"$work/$name.merged.json"
  if ! cmp -s "$work/$name.whole.json" "$work/$name.merged.json"; then
    echo "$name: the merge of 8 shards differs from the whole run" >&2
    diff <(tr ',' '\n' <"$work/$name.whole.json") <(tr ',' '\n' <"$work/$name.merged.json") | head -20 >&2
    exit 1
  fi
  echo "$name: 8 shards merged equal the whole run ($(wc -c <"$work/$name.whole.json") bytes)"
}

check difficulty difficulty --content "$content" --runs 12 --seed 3 --bots greedy
check simulate simulate --content "$content" level_05 --runs 40 --seed 8 --bot greedy
