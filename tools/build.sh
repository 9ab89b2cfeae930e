#!/usr/bin/env bash
# Configures and builds into build/<name>: tools/build.sh NAME [cmake options...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=$1
shift
cmake -S "$root" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
cmake --build "$root/build/$name" --parallel "$(nproc)"
