#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with; does nothing
# when they are all present. Works as root and through sudo.
# xvfb and xauth give the window test a virtual X server (xvfb-run); parallel runs the shard test;
# python3-jsonschema checks docs/level.schema.json against the level loader;
# clang-format and clang-tidy check the sources (scripts/format.sh, scripts/tidy-changed.sh);
# valgrind counts the instructions of a turn (scripts/callgrind-turns.sh).
# --fuzz: also clang with libFuzzer and the symbolizer, for scripts/fuzz-loaders.sh.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config git python3 python3-jsonschema
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  nlohmann-json3-dev libfmt-dev libsqlite3-dev libvorbis-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth parallel valgrind clang-format clang-tidy
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev llvm)
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "error: missing packages (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
