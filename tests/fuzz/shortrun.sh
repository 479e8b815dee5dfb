#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test suite's run of one fuzz target: a fixed number of inputs with a
# fixed seed, mutated from the committed corpus, so a reader that breaks
# fails the suite the same way every time. New inputs go to a scratch folder,
# never into the committed corpus; a failing input is kept in CRASH-DIR.
# usage: shortrun.sh FUZZER CORPUS CRASH-DIR RUNS [LIBFUZZER-OPTIONS...]
set -euo pipefail
fuzzer=$1 corpus=$2 crashes=$3 runs=$4
shift 4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$crashes"
# -close_fd_mask=3 silences what the readers print; the fuzzer's own report
# and the targets' failed checks still reach the terminal.
"$fuzzer" -runs="$runs" -seed=1 -timeout=20 -close_fd_mask=3 -print_final_stats=1 \
  -artifact_prefix="$crashes/$(basename "$fuzzer")-" "$@" "$scratch" "$corpus"
