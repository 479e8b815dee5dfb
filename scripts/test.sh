#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Askwright with its tests and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" -DASKWRIGHT_TESTS=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$root/build" --output-on-failure --parallel 2
