#!/usr/bin/env bash
# clang-tidy (the tree's .clang-tidy) over the C++ sources a change touches: the files that
# differ from the merge base with main (on main itself: from the commit before). A changed
# header is checked through the sources beside it that include it. A finding fails the run.
#   scripts/tidy-changed.sh [BUILD_DIR]    (BUILD_DIR holds compile_commands.json; build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-test}
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  echo "tidy: $BUILD/compile_commands.json is missing (configure the build first)" >&2
  exit 2
fi
if ! command -v clang-tidy >/dev/null 2>&1; then
  echo "tidy: clang-tidy is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi

base=""
for ref in main origin/main; do
  if git rev-parse --verify --quiet "$ref^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$ref")
    break
  fi
done
if [[ -z "$base" || "$base" == "$(git rev-parse HEAD)" ]]; then
  # On main (or a clone without it): the last commit is the change.
  base=$(git rev-parse --verify --quiet HEAD^ || true)
fi
if [[ -z "$base" ]]; then
  echo "tidy: no earlier commit to compare with; nothing to check"
  exit 0
fi

mapfile -t changed < <(git diff --name-only --diff-filter=ACMR "$base" -- '*.cpp' '*.h')
declare -A units=()
for file in "${changed[@]}"; do
  [[ -f "$file" ]] || continue
  case "$file" in
  *.cpp) units["$file"]=1 ;;
  *.h)
    # The sources of the header's folder that include it stand for it.
    folder=$(dirname "$file")
    while IFS= read -r user; do
      units["$user"]=1
    done < <(grep -l --include='*.cpp' -r -F "\"$file\"" "$folder" 2>/dev/null || true)
    ;;
  esac
done
# Only sources the build compiles (compile_commands.json knows them).
list=()
for unit in "${!units[@]}"; do
  if grep -q -F "$(pwd)/$unit\"" "$BUILD/compile_commands.json"; then
    list+=("$unit")
  fi
done
if [[ ${#list[@]} -eq 0 ]]; then
  echo "tidy: no compiled C++ source changed since $(git rev-parse --short "$base")"
  exit 0
fi
echo "tidy: ${#list[@]} sources changed since $(git rev-parse --short "$base")"
status=0
printf '%s\0' "${list[@]}" | sort -z |
  xargs -0 -n 1 -P "$(nproc 2>/dev/null || echo 2)" \
    clang-tidy -p "$BUILD" --quiet --warnings-as-errors='*' 2>/dev/null || status=$?
if [[ $status -ne 0 ]]; then
  echo "tidy: clang-tidy found the problems above (scripts/tidy-changed.sh reruns it)" >&2
  exit 1
fi
echo "tidy: clean"
