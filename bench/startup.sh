#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the game's start-up next to bare_dialog, its first
# dialog built bare (the game type dialog's caption, size, radio groups and
# button in the same fonts, over a main window with the same menu bar). Two
# moments of the game are timed from its start: its first window, the splash
# screen, on the display, and the game type dialog on the display; each
# against the bare dialog on the display. Also each program's peak memory
# once its dialog is up. It measures and prints; it never fails a build.
#
# usage: bench/startup.sh [BUILD-DIR [RUNS [LANGUAGE]]]
#   BUILD-DIR  a build made with -DASKWRIGHT_BENCHMARKS=ON (default: build/)
#   RUNS       runs of each program, taken in turns (default: 15)
#   LANGUAGE   the game's language, as the desktop gives it: en, de, fr or es
#              (default: en); the bare dialog stays English, so the
#              difference is what the translation costs
#
# Both programs run on a virtual X server of their own (Xvfb). Sound goes
# wherever the environment sends it, as when playing: to the desktop's sound
# server, or nowhere when there is none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
language=${3:-en}
# The game type dialog's title in each language.
case $language in
  en) dialog="Select a game type to play" ;;
  de) dialog="Spielart wählen" ;;
  fr) dialog="Choisir le type de partie" ;;
  es) dialog="Elige el tipo de partida" ;;
  *) echo "startup.sh: no language $language (en, de, fr or es)" >&2; exit 2 ;;
esac

for tool in Xvfb xev xprop stdbuf; do
  command -v "$tool" >/dev/null || { echo "startup.sh needs $tool" >&2; exit 1; }
done
if [ ! -x "$build/bench/bare_dialog" ]; then
  echo "no $build/bench/bare_dialog: build with -DASKWRIGHT_BENCHMARKS=ON" >&2
  exit 1
fi

work=$(mktemp -d)
server=
watcher=
program=
cleanup() {
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  if [ -n "$watcher" ]; then kill "$watcher" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The game reads its files from its working folder: a copy of the
# ready-to-run folder, so nothing in the build changes.
cp -r "$build/game" "$work/game"
mkdir "$work/bare"
cp "$build/bench/bare_dialog" "$work/bare/"

# -noreset: the server must not restart whenever its last client leaves, or
# a program starting at that moment cannot connect.
exec 5>"$work/display"
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8 LANGUAGE=$language

# The moment a window is on the display is when the server maps it. xev
# reports every map of a top-level window as it happens, and each report is
# stamped as it arrives: no polling that would miss a short-lived window
# (the splash screen is up for a few tens of milliseconds) or take the
# processor from the program being timed.
stamp_maps() {
  local line
  while IFS= read -r line; do
    if [[ $line =~ ^\ +event\ 0x[0-9a-f]+,\ window\ (0x[0-9a-f]+),\ override ]]; then
      echo "$EPOCHREALTIME ${BASH_REMATCH[1]}"
    fi
  done
}
: >"$work/maps"
stdbuf -oL xev -root -event substructure > >(stamp_maps >>"$work/maps") 2>/dev/null &
watcher=$!
# xev says nothing once it listens; half a second is ample, and the first,
# uncounted runs would fail loudly if it were not.
sleep 0.5

# window_facts WINDOW: "PID ROLE NAME" of a mapped window.
window_facts() {
  xprop -id "$1" _NET_WM_PID WM_WINDOW_ROLE WM_NAME 2>/dev/null | awk '
    /^_NET_WM_PID/ { pid = $3 }
    /^WM_WINDOW_ROLE/ { split($0, quoted, "\""); role = quoted[2] }
    /^WM_NAME/ { split($0, quoted, "\""); name = quoted[2] }
    END { printf "%s %s %s\n", pid, (role == "" ? "-" : role), name }'
}

# measure FOLDER EXECUTABLE MOMENT...: starts the program in its folder and
# waits for each moment in turn, "role=R" (a window of that role mapped) or
# "name=N" (a window of that name). Prints the milliseconds from the start to
# each moment, then the program's peak resident memory (KiB) once the last is
# reached; then ends the program.
measure() {
  local folder=$1 executable=$2
  shift 2
  local start deadline seen moment stamp line_stamp window pid role name times=()
  seen=$(wc -l <"$work/maps")
  start=$EPOCHREALTIME
  (cd "$folder" && exec "./$executable" >/dev/null 2>&1) &
  program=$!
  deadline=$((${start%.*} + 60))
  for moment in "$@"; do
    stamp=
    until [ -n "$stamp" ]; do
      while read -r line_stamp window; do
        seen=$((seen + 1))
        read -r pid role name < <(window_facts "$window")
        [ "$pid" = "$program" ] || continue
        if [ "$moment" = "role=$role" ] || [ "$moment" = "name=$name" ]; then
          stamp=$line_stamp
          break
        fi
      done < <(tail -n +"$((seen + 1))" "$work/maps")
      [ -n "$stamp" ] && break
      if ! kill -0 "$program" 2>/dev/null || [ "${EPOCHREALTIME%.*}" -ge "$deadline" ]; then
        echo "$executable showed no window with $moment" >&2
        exit 1
      fi
      sleep 0.02
    done
    times+=("$(awk -v s="$start" -v f="$stamp" 'BEGIN { printf "%.1f", (f - s) * 1000 }')")
  done
  local peak
  peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$program/status")
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  program=
  echo "${times[*]} $peak"
}

# The game's windows are matched by its process, as are the bare program's.
game() { measure "$work/game" askwright role=splash "name=$dialog"; }
bare() { measure "$work/bare" bare_dialog "name=Select a game type to play"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "language: $language"
echo "load at start: $(uptime | sed 's/.*load average: //')"
# One run of each first, not counted: it fills the file cache.
game >/dev/null
bare >/dev/null

printf '%4s  %10s %10s %8s  %10s %8s\n' run "splash ms" "dialog ms" KiB "bare ms" KiB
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
  read -r splash_ms dialog_ms game_kib < <(tail -n1 "$work/game.txt")
  read -r bare_ms bare_kib < <(tail -n1 "$work/bare.txt")
  printf '%4d  %10s %10s %8s  %10s %8s\n' "$run" "$splash_ms" "$dialog_ms" "$game_kib" "$bare_ms" "$bare_kib"
done
echo "load at end: $(uptime | sed 's/.*load average: //')"

splash_ms=$(cut -d' ' -f1 "$work/game.txt" | median)
dialog_ms=$(cut -d' ' -f2 "$work/game.txt" | median)
game_kib=$(cut -d' ' -f3 "$work/game.txt" | median)
bare_ms=$(cut -d' ' -f1 "$work/bare.txt" | median)
bare_kib=$(cut -d' ' -f2 "$work/bare.txt" | median)
echo
printf '%-18s %10s %10s %8s\n' "median of $runs" "splash ms" "dialog ms" KiB
printf '%-18s %10s %10s %8s\n' askwright "$splash_ms" "$dialog_ms" "$game_kib"
printf '%-18s %10s %10s %8s\n' bare_dialog "$bare_ms" "$bare_ms" "$bare_kib"
awk -v s="$splash_ms" -v d="$dialog_ms" -v b="$bare_ms" -v gk="$game_kib" -v bk="$bare_kib" \
  'BEGIN { printf "%-18s %10.2f %10.2f %8.2f\n", "askwright / bare", s / b, d / b, gk / bk }'
echo "targets            <= 1.30    <= 2.00  <= 1.40"
