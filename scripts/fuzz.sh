#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets of every reader of outside data (tests/fuzz/) into
# build-fuzz/ with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 600), two at
# a time. New inputs that reach new code go to build-fuzz/corpus/TARGET/
# (kept between runs); an input that crashes a target, fails one of its
# checks or hangs it goes to build-fuzz/crashes/. Each run's log, with its
# executions per second, is build-fuzz/logs/TARGET.log.
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#        scripts/fuzz.sh --build       (only builds them, for the test suite)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ASKWRIGHT_FUZZ_BUILD_DIR:-$root/build-fuzz}
build_only=false
if [ "${1:-}" = "--build" ]; then
  build_only=true
  shift
fi
seconds=${1:-600}
shift $(( $# > 0 ? 1 : 0 ))

bash "$root/scripts/install-deps.sh" --test
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
  -DASKWRIGHT_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target askwright_fuzz --parallel 2
if $build_only; then
  exit 0
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for options in "$build"/tests/fuzz/fuzz_*.options; do
    targets+=("$(basename "$options" .options)")
  done
fi
mkdir -p "$build/crashes" "$build/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp

run() {
  local target=$1
  local corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  read -r -a options <"$build/tests/fuzz/$target.options"
  # -close_fd_mask=3 silences what the readers print; the fuzzer's own
  # report and the targets' failed checks still reach the log. A crash
  # ends the run early; the others go on.
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "${options[@]}" "$corpus" "$root/tests/fuzz/corpus/$target" \
    >"$build/logs/$target.log" 2>&1 || true
  local stats
  stats=$(grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$build/logs/$target.log" |
          sed 's/^stat:://' | tr '\n' ' ')
  echo "$target: $stats"
}

# Two at a time, one per core.
for ((index = 0; index < ${#targets[@]}; index += 2)); do
  run "${targets[index]}" &
  if ((index + 1 < ${#targets[@]})); then
    run "${targets[index + 1]}" &
  fi
  wait
done
crashes=("$build"/crashes/*)
if [ -e "${crashes[0]}" ]; then
  echo "Inputs that broke a target, in $build/crashes/:"
  ls "$build/crashes"
  exit 1
fi
