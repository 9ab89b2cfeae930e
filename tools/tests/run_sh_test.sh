#!/usr/bin/env bash
# ./run.sh builds only the program it starts and gives it a private runtime
# folder when there is none; the program target's own build puts the help
# file beside it.
#   run_sh_test.sh SOURCE_DIR NINJA BUILD_DIR
set -euo pipefail
source_dir=$1
ninja=$2
build_dir=$3
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# What building the program target alone runs, in the real build tree.
for program in torvik kundar; do
  commands=$("$ninja" -C "$build_dir" -t commands "$program")
  grep -q "${program}_win.hlp" <<<"$commands" || fail "building $program does not copy ${program}_win.hlp"
  if grep -q -- "_tests" <<<"$commands"; then fail "building $program builds tests too"; fi
done

# run.sh itself, in a copy of the tree whose set-up, cmake, xvfb-run and
# program are stand-ins that note what they were given.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/tools" "$work/bin" "$work/tree/build/release/torvik"
cp "$source_dir/run.sh" "$work/tree/"
cp "$source_dir/tools/build.sh" "$work/tree/tools/"
printf '#!/bin/sh\n' >"$work/tree/tools/setup.sh"
cat >"$work/bin/cmake" <<STUB
#!/bin/sh
echo "\$*" >>"$work/cmake.log"
STUB
cat >"$work/bin/xvfb-run" <<STUB
#!/bin/sh
echo "xvfb-run \$*" >>"$work/started.log"
[ "\$1" = -a ] && shift
exec "\$@"
STUB
cat >"$work/tree/build/release/torvik/torvik" <<STUB
#!/bin/sh
echo "\$XDG_RUNTIME_DIR" >"$work/runtime_dir"
stat -c '%a %u' "\$XDG_RUNTIME_DIR" >"$work/runtime_mode"
echo started >>"$work/started.log"
exit 3
STUB
chmod +x "$work/tree/tools/setup.sh" "$work/bin/cmake" "$work/bin/xvfb-run" "$work/tree/build/release/torvik/torvik"

start() {  # env assignments for the start of ./run.sh torvik
  rm -f "$work/cmake.log" "$work/started.log" "$work/runtime_dir" "$work/runtime_mode"
  status=0
  env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY PATH="$work/bin:$PATH" "$@" \
    "$work/tree/run.sh" torvik >"$work/stdout" 2>"$work/stderr" || status=$?
}

for display in DISPLAY=:9 DISPLAY=; do
  start "$display"
  [ "$status" = 3 ] || fail "$display: run.sh ended with $status, not the program's status 3"
  [ ! -s "$work/stderr" ] || fail "$display: run.sh printed on stderr: $(cat "$work/stderr")"
  build=$(grep -- --build "$work/cmake.log" || true)
  [ "$build" = "--build $work/tree/build/release --parallel $(nproc) --target torvik" ] ||
    fail "$display: the build was: $build"
  grep -q -- "-DCMAKE_BUILD_TYPE=Release" "$work/cmake.log" || fail "$display: not configured for release"
  runtime_dir=$(cat "$work/runtime_dir")
  [ -n "$runtime_dir" ] || fail "$display: the program had no XDG_RUNTIME_DIR"
  [ "$(cat "$work/runtime_mode")" = "700 $(id -u)" ] || fail "$display: runtime folder is $(cat "$work/runtime_mode")"
  [ ! -e "$runtime_dir" ] || fail "$display: the runtime folder $runtime_dir was left behind"
done
grep -q "^xvfb-run -a $work/tree/build/release/torvik/torvik$" "$work/started.log" ||
  fail "without a display the program was not started under xvfb-run"

# A runtime folder the caller has is used, and left alone.
own=$(mktemp -d "$work/own.XXXXXX")
start DISPLAY=:9 XDG_RUNTIME_DIR="$own"
[ "$(cat "$work/runtime_dir")" = "$own" ] || fail "the caller's XDG_RUNTIME_DIR was not passed on"
[ -d "$own" ] || fail "the caller's runtime folder was removed"

if ((failures)); then exit 1; fi
echo "run.sh: all checks passed"
