#!/usr/bin/env bash
# Sets up what is missing, builds and runs every test headless; then again
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/setup.sh"

export QT_QPA_PLATFORM=offscreen
# Qt wants a private runtime folder; a headless machine often has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
jobs=$(nproc)

"$root/tools/build.sh" test -DWARNINGS_AS_ERRORS=ON
ctest --test-dir "$root/build/test" --output-on-failure --parallel "$jobs"

if [ "${SKIP_SANITIZERS:-0}" != 1 ]; then
  # Leaks fail a test; the suppressions name only system libraries whose
  # leaks our code cannot free. The end-to-end tests pass these on to the
  # programs they start, through xvfb-run.
  export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1
  "$root/tools/build.sh" sanitize -DWARNINGS_AS_ERRORS=ON -DSANITIZE=address,undefined
  ctest --test-dir "$root/build/sanitize" --output-on-failure --parallel "$jobs"
fi
