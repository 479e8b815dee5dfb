#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: how long the game takes from its start until its first
# set-up dialog is on the screen, and its peak memory by then, next to a bare
# Qt program that shows one modal dialog. It measures and prints; it never
# fails a build.
#
# usage: bench/startup.sh [BUILD-DIR [RUNS]]
#   BUILD-DIR  a build made with -DASKWRIGHT_BENCHMARKS=ON (default: build/)
#   RUNS       runs of each program, taken in turns (default: 15)
#
# Both programs run on a virtual X server of their own (Xvfb; xdotool finds
# the windows). Sound goes wherever the environment sends it, as when
# playing: to the desktop's sound server, or nowhere when there is none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "startup.sh needs $tool" >&2; exit 1; }
done
if [ ! -x "$build/bench/bare_dialog" ]; then
  echo "no $build/bench/bare_dialog: build with -DASKWRIGHT_BENCHMARKS=ON" >&2
  exit 1
fi

work=$(mktemp -d)
server=
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The game reads its files from its working folder: a copy of the
# ready-to-run folder, so nothing in the build changes.
cp -r "$build/game" "$work/game"
mkdir "$work/bare"
cp "$build/bench/bare_dialog" "$work/bare/"

# -noreset: the server must not restart whenever its last client (a poll of
# xdotool) leaves, or a program starting at that moment cannot connect.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# measure FOLDER EXECUTABLE TITLE: starts the program in its folder, polls
# until a visible window whose name matches TITLE is on the display, and
# prints the milliseconds that took and the program's peak resident memory
# (KiB) at that moment; then ends the program.
measure() {
  local folder=$1 executable=$2 title=$3 start found deadline peak
  start=$EPOCHREALTIME
  (cd "$folder" && exec "./$executable" >/dev/null 2>&1) &
  program=$!
  deadline=$((${start%.*} + 60))
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$program" 2>/dev/null || [ "${EPOCHREALTIME%.*}" -ge "$deadline" ]; then
      echo "$executable showed no window named \"$title\"" >&2
      exit 1
    fi
  done
  found=$EPOCHREALTIME
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$program/status")
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
  awk -v s="$start" -v f="$found" -v p="$peak" 'BEGIN { printf "%.1f %d\n", (f - s) * 1000, p }'
}

game() { measure "$work/game" askwright "^Select a game type to play"; }
bare() { measure "$work/bare" bare_dialog "^Bare dialog"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of each first, not counted: it fills the file cache.
game >/dev/null
bare >/dev/null

printf '%4s  %12s %10s  %12s %10s\n' run "askwright ms" KiB "bare ms" KiB
: >"$work/game.txt"
: >"$work/bare.txt"
for run in $(seq "$runs"); do
  # Alternating the order as well spreads any drift of the machine evenly.
  if [ $((run % 2)) -eq 1 ]; then
    game >>"$work/game.txt"
    bare >>"$work/bare.txt"
  else
    bare >>"$work/bare.txt"
    game >>"$work/game.txt"
  fi
  read -r game_ms game_kib < <(tail -n1 "$work/game.txt")
  read -r bare_ms bare_kib < <(tail -n1 "$work/bare.txt")
  printf '%4d  %12s %10s  %12s %10s\n' "$run" "$game_ms" "$game_kib" "$bare_ms" "$bare_kib"
done

game_ms=$(cut -d' ' -f1 "$work/game.txt" | median)
game_kib=$(cut -d' ' -f2 "$work/game.txt" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo
printf '%-22s %12s %10s\n' median ms KiB
printf '%-22s %12s %10s\n' askwright "$game_ms" "$game_kib"
printf '%-22s %12s %10s\n' bare_dialog "$bare_ms" "$bare_kib"
awk -v gm="$game_ms" -v bm="$bare_ms" -v gk="$game_kib" -v bk="$bare_kib" \
  'BEGIN { printf "%-22s %12.2f %10.2f\n", "askwright / bare", gm / bm, gk / bk }'
