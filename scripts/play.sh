#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Askwright and starts it from its ready-to-run folder, which the game
# reads as its working folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" -DASKWRIGHT_TESTS=OFF
cd "$root/build/game"
exec ./askwright
