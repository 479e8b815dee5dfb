#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and builds Askwright into build/ (the ready-to-run
# game lands in build/game/). Extra arguments go to the CMake configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${ASKWRIGHT_BUILD_DIR:-$root/build}

install_options=()
for argument in "$@"; do
  [ "$argument" = "-DASKWRIGHT_TESTS=ON" ] && install_options=(--test)
done
bash "$root/scripts/install-deps.sh" "${install_options[@]}"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build "$build_dir" --parallel 2
