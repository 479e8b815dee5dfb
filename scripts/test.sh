#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Askwright with its tests and runs every test headless, then builds
# it again with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs the tests there too, and last gives each fuzz
# target a short run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" -DASKWRIGHT_TESTS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure --parallel 2

# The sanitizer run. A leak or undefined behaviour aborts the program, which
# fails its test. The options are set before the build because the build runs
# the (instrumented) question tool to make the tables. Full stack unwinding
# lets the suppressions match inside Qt, which has no frame pointers.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
# A Debug build compiles fastest; the later -DCMAKE_BUILD_TYPE overrides the
# one build.sh passes.
ASKWRIGHT_BUILD_DIR="$root/build-sanitize" bash "$root/scripts/build.sh" \
  -DASKWRIGHT_TESTS=ON -DASKWRIGHT_SANITIZE=ON -DASKWRIGHT_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
# Left out, as they run in the normal build above: the install_* tests, which
# check the packaging, the same in both builds; the e2e_* tests, which start
# the real program under a virtual X server and a private sound server and
# time it against the clock (windows, recorded sound), where the instrumented
# program is several times slower; and tst_soak, whose check that 200 games
# leave the resident memory flat would measure the sanitizer's allocator (it
# holds freed memory back to catch use after free), not the game. The other
# in-process widget tests run here, in full.
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel 2 --exclude-regex '^(install_|e2e_|tst_soak$)'

# The fuzz targets of the readers of outside data (tests/fuzz/), built by
# clang in build-fuzz/, each run for a fixed number of inputs mutated from its
# committed corpus, so a reader that breaks fails here; scripts/fuzz.sh runs
# them for minutes. Their tests set their own sanitizer options.
bash "$root/scripts/fuzz.sh" --build
ctest --test-dir "$root/build-fuzz" --output-on-failure --parallel 2
