#!/usr/bin/env bash
# Sets up what is missing, builds and starts a program: ./run.sh torvik | ./run.sh kundar
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
program=${1:-torvik}
case "$program" in
  torvik | kundar) ;;
  *) echo "usage: ./run.sh torvik|kundar" >&2; exit 2 ;;
esac
"$root/tools/setup.sh"
# Only the program and what it needs beside it (its help file), no tests.
"$root/tools/build.sh" release --target "$program" -DCMAKE_BUILD_TYPE=Release
exe="$root/build/release/$program/$program"
# Qt wants a private runtime folder; a headless machine often has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a "$exe"
else
  "$exe"
fi
