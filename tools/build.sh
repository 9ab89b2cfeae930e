#!/usr/bin/env bash
# Configures and builds into build/<name>:
#   tools/build.sh NAME [--target TARGET]... [cmake options...]
# Without --target it builds everything, tests included.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
name=$1
shift
options=()
targets=()
while (($#)); do
  case "$1" in
    --target) targets+=(--target "$2"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
cmake -S "$root" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Debug "${options[@]}" >/dev/null
cmake --build "$root/build/$name" --parallel "$(nproc)" "${targets[@]}"
