#!/usr/bin/env bash
# Formats the tree's C++ sources with its .clang-format.
#   scripts/format.sh            formats every tracked source in place (or only the FILEs given)
#   scripts/format.sh --check    changes nothing; names each file that differs, exit 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [[ "${1:-}" == "--check" ]]; then
  check=1
  shift
fi
if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
if [[ $# -gt 0 ]]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
fi
if [[ $check -eq 0 ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 64 -P "$(nproc 2>/dev/null || echo 2)" clang-format -i
  exit 0
fi
mapfile -t drift < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n 16 -P "$(nproc 2>/dev/null || echo 2)" sh -c \
    'for f; do clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
if [[ ${#drift[@]} -gt 0 ]]; then
  printf '%s: not formatted as .clang-format says\n' "${drift[@]}" >&2
  echo "scripts/format.sh ${drift[*]}  formats them" >&2
  exit 1
fi
