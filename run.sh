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
"$root/tools/build.sh" release -DCMAKE_BUILD_TYPE=Release
exe="$root/build/release/$program/$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$exe"
fi
exec "$exe"
