#!/usr/bin/env bash
# Runs a command on a virtual X server of its own (xvfb-run -a) with SDL drawing through X11.
# Where no such server can start, the command runs without any display, so that a test needing
# one reports itself skipped.
set -uo pipefail

# The display libraries' own allocations kept until exit are not the game's leaks.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")" && pwd)/display.supp"

without_display() {
  echo "in-virtual-display: $1; running without a display" >&2
  shift
  exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$@"
}

if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  without_display "xvfb-run or Xvfb is not installed" "$@"
fi
# A server that cannot start (no permission, no socket folder) is found out before the command
# runs, so a failure of the command itself stays a failure.
if ! xvfb-run -a -s "-screen 0 720x1280x24 -nolisten tcp" true >/dev/null 2>&1; then
  without_display "the virtual X server does not start" "$@"
fi
exec xvfb-run -a -s "-screen 0 720x1280x24 -nolisten tcp" env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$@"
