#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Rebuilds Askwright's generated pictures and sound cues:
#   ui/images/*.png  (window tiles, program icon, button glyphs, message-box
#                     icons)
#   data/*.bmp       (category pictures, Leaves.bmp, success.bmp)
#   data/*.wav       (intro, about, correct, wrong, finish)
# Every picture comes twice: "<name>.png" and "<name>@2x.png" (or .bmp) at
# twice the size, for the game zoomed or on a high-density screen.
# It builds tools/mediagen in a temporary folder and runs it on this
# repository. The output is deterministic, so unchanged drawings give
# unchanged files.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mktemp -d "${TMPDIR:-/tmp}/askwright-mediagen.XXXXXX")
trap 'rm -rf "$build"' EXIT INT TERM

cmake -S "$root/tools/mediagen" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2
# Qt wants a private runtime folder; the build folder (mode 0700) serves.
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$build} QT_QPA_PLATFORM=offscreen \
    "$build/askwright-mediagen" "$root"
