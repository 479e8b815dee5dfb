#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to the built Askwright: the real executable in a copy of its
# ready-to-run folder, on a private virtual X server (with or without a
# window manager, see lib.sh), plays through a private PulseAudio server
# whose only output is a null sink; the sink's monitor is recorded and
# measured with SoX.
#
# intro proves that starting the game plays the intro cue for real: the
# recording made while the game starts holds sound as loud as the cue file
# (its peak reaches half the cue's, and at least 0.1 of full scale), and its
# audible part lasts as long as the cue's (0.9 to 2.0 s, and within 0.3 s of
# the cue file's own).
#
# missing_intro proves that without intro.wav the game shows the warning
# "Intro.wav file not found" (a "Warning" box while every table is present,
# after which the game goes on to the game type dialog), readable as a whole
# on the screen, and plays nothing: the recording up to the warning is
# silent.
#
# usage: sound.sh intro|missing_intro GAME-DIR ARTIFACT-DIR
set -euo pipefail
case=$1 game_dir=$2 artifacts=$3
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

recorder_pid=""

# A PulseAudio server of this test alone: its own runtime folder, socket and
# home, no D-Bus and no X11 to find the desktop's server by, and a null sink
# as its only output.
start_sound_server() {
  mkdir -m 700 "$work/run" "$work/home"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" PULSE_SERVER="unix:$work/run/pulse.sock"
  env -u DBUS_SESSION_BUS_ADDRESS -u DISPLAY \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/run/pulse.sock" \
    -L "module-null-sink sink_name=nullsink" -L module-always-sink >"$work/pulseaudio.log" 2>&1 &
  track $!
  poll 15 pactl info >/dev/null 2>&1 || fail "the sound server did not answer: $(cat "$work/pulseaudio.log")"
}

# The recording as written so far: parecord fills in the WAV header's sizes
# only when it stops, so the samples are read raw behind the 44-byte header.
recorded_so_far() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 -L "$work/recording.wav" -n trim 11s "$@" stat 2>&1
}

# The null sink renders ahead by up to its default latency (2 s) until the
# recorder's low latency takes effect; the recording is live once samples
# arrive.
recording_live() {
  [ "$(stat -c %s "$work/recording.wav" 2>/dev/null || echo 0)" -gt 8864 ]
}

# Records the null sink's monitor into $work/recording.wav; returns once the
# recording is live, so nothing played afterwards is missed.
start_recording() {
  parecord --latency-msec=20 --device=nullsink.monitor --format=s16le --rate=44100 --channels=2 \
    --file-format=wav "$work/recording.wav" 2>"$work/parecord.log" &
  recorder_pid=$!
  track "$recorder_pid"
  poll 10 recording_live || fail "the recorder received nothing: $(cat "$work/parecord.log")"
}

stop_recording() {
  kill -INT "$recorder_pid"
  wait "$recorder_pid" || true
  [ -s "$work/recording.wav" ] || fail "nothing was recorded"
  cp "$work/recording.wav" "$artifacts/recording.wav"
}

# stat_of FILE FIELD [SOX-EFFECTS...]: one figure of `sox FILE -n EFFECTS stat`.
stat_of() {
  local file=$1 field=$2
  shift 2
  sox "$file" -n "$@" stat 2>&1 | awk -F: -v field="$field" '$1 ~ field { gsub(/ /, "", $2); print $2 }'
}

# The part between the first and the last sound above 1 % of full scale.
audible_length() {
  stat_of "$1" '^Length' silence 1 0.05 1% reverse silence 1 0.05 1% reverse
}

# check FIGURE-A OPERATOR FIGURE-B MESSAGE
check() {
  awk -v a="$1" -v b="$3" -v op="$2" 'BEGIN {
    if (op == ">") exit !(a > b); if (op == "<") exit !(a < b); exit 1 }' || fail "$4 ($1 $2 $3 expected)"
}

# Some sound has been recorded, and half a second of silence after it.
sound_ended() {
  local total sounding
  total=$(recorded_so_far | awk -F: '/^Length/ { print $2 }')
  sounding=$(recorded_so_far reverse silence 1 0.05 1% reverse | awk -F: '/^Length/ { print $2 }')
  awk -v t="${total:-0}" -v s="${sounding:-0}" 'BEGIN { exit !(s > 0 && t - s >= 0.5) }'
}

intro() {
  local cue="$work/game/intro.wav" peak rms length cue_peak cue_length
  start_recording
  start_game PULSE_SERVER="$PULSE_SERVER"
  wait_window "Select a game type to play" 30 >/dev/null
  # The cue starts before the dialog shows; the recording stops once it has
  # played to its end (or after 15 s, and then the checks below tell).
  poll 15 sound_ended || echo "no end of a sound was heard within 15 s"
  stop_recording
  kill "$game_pid"

  peak=$(stat_of "$work/recording.wav" '^Maximum amplitude')
  rms=$(stat_of "$work/recording.wav" '^RMS +amplitude')
  length=$(audible_length "$work/recording.wav")
  cue_peak=$(stat_of "$cue" '^Maximum amplitude')
  cue_length=$(audible_length "$cue")
  echo "recording: peak $peak, RMS $rms, audible ${length:-0} s; intro.wav: peak $cue_peak, audible $cue_length s"
  check "$peak" ">" "$(awk -v p="$cue_peak" 'BEGIN { print (p / 2 > 0.1 ? p / 2 : 0.1) }')" \
    "the recording is too quiet for the intro cue"
  check "$rms" ">" 0.01 "the recording holds too little sound"
  check "${length:-0}" ">" 0.9 "the audible part is too short"
  check "${length:-0}" "<" 2.0 "the audible part is too long"
  check "$(awk -v a="${length:-0}" -v b="$cue_length" 'BEGIN { d = a - b; print (d < 0 ? -d : d) }')" "<" 0.3 \
    "the audible part does not last as long as the cue"
}

missing_intro() {
  local warning file peak length
  rm "$work/game/intro.wav"
  start_recording
  start_game PULSE_SERVER="$PULSE_SERVER"
  warning=$(wait_window "Warning" 30)
  wait_readable "$warning" warning
  file=$(shoot "$warning" warning)
  check_picture "$file"
  # A cue started together with the warning would reach the recorder within
  # the time its stream takes to connect and the sink's 20 ms blocks; a
  # second covers that many times over.
  sleep 1
  stop_recording
  peak=$(stat_of "$work/recording.wav" '^Maximum amplitude')
  length=$(stat_of "$work/recording.wav" '^Length')
  echo "recording up to the warning: $length s, peak $peak"
  check "$length" ">" 0.5 "the recording is too short to tell"
  check "$peak" "<" 0.001 "the game played sound without its intro cue"

  # The warning is the missing cue's, not the tables' (which ends the game).
  wait_focus "$warning"
  xdotool key Return
  wait_window "Select a game type to play" >/dev/null
}

e2e_begin "$game_dir"
start_xvfb
start_sound_server
case $case in
  intro) intro ;;
  missing_intro) missing_intro ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
