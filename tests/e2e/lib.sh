# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared steps of the end-to-end tests: a private virtual X server, a copy of
# the ready-to-run game folder, the real game started in it, and waiting for
# its windows the way a person watches the screen. Every wait polls with a
# time limit; nothing relies on a fixed pause to be in step with the game.
#
# The X server has no window manager, unless ASKWRIGHT_E2E_WM=openbox asks
# for openbox with the fixed configuration openbox-rc.xml beside this file:
# frames, title bars, stacking and the keyboard focus are then the window
# manager's, as on a player's desktop. The same tests run both ways.
#
# Sourced by the test scripts, which set `artifacts` (where screenshots and
# logs are kept) before calling e2e_begin.
# shellcheck disable=SC2154 # artifacts comes from the sourcing script

work=""
game_pid=""
started_pids=()
own_display=""
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A pattern for xdotool that matches exactly this window title.
title() {
  local escaped
  # shellcheck disable=SC2001,SC2016 # a sed program, in single quotes on purpose
  escaped=$(sed 's/[.[\*^$()+?{|]/\\&/g' <<<"$1")
  printf '^%s$' "$escaped"
}

fail() {
  echo "FAIL: $*" >&2
  if [ -n "$work" ] && [ -s "$work/game.log" ]; then
    echo "--- game output ---" >&2
    cat "$work/game.log" >&2
  fi
  if [ -n "$own_display" ]; then
    import -window root "$artifacts/failure-screen.png" 2>/dev/null || true
    echo "screen at the failure: $artifacts/failure-screen.png" >&2
  fi
  exit 1
}

e2e_cleanup() {
  local pid index
  # Newest first: the game and recorders before the servers they use.
  for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
    pid=${started_pids[index]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  if [ -n "$work" ]; then
    # The programs' output stays with the screenshots.
    cp "$work"/*.log "$artifacts/" 2>/dev/null || true
    rm -rf "$work"
  fi
}

# e2e_begin GAME-DIR: a fresh work folder holding a copy of the game folder
# (in $work/game), and the artefact folder emptied of an earlier run.
e2e_begin() {
  local source=$1
  [ -x "$source/askwright" ] || fail "no built game in $source"
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  work=$(mktemp -d)
  trap e2e_cleanup EXIT
  cp -r "$source" "$work/game"
  # The player's own folders are the test's: no question table or memory of
  # the machine's user comes in, and none is left behind.
  export XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state"
  # An English desktop, whatever the machine's: a case that needs another
  # language sets it for the game.
  unset LANGUAGE LC_ALL LC_MESSAGES
  export LANG=C.UTF-8
}

# Remembers a background process of the test so the clean-up ends it.
track() {
  started_pids+=("$1")
}

# poll SECONDS COMMAND...: runs COMMAND until it succeeds; false on time-out.
poll() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# start_xvfb [WIDTHxHEIGHT]: a private X server, as DISPLAY, with a screen
# of 1024x768 unless told, and the window manager that ASKWRIGHT_E2E_WM
# names, if any. It must not reset when its last client leaves: the test's
# own short-lived clients (xdotool, import, the sound tools) come and go
# while the game connects, and a connection that meets a reset is refused.
# shellcheck disable=SC2120 # the screen size is optional
start_xvfb() {
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  track $!
  exec {display_fd}>&-
  poll 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  own_display=":$(head -n1 "$work/display")"
  export DISPLAY=$own_display
  start_window_manager
}

under_window_manager() {
  [ -n "${ASKWRIGHT_E2E_WM:-}" ]
}

# A window manager announces itself on the root window once it manages it.
window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# openbox with the tests' configuration, and a home of its own, so nothing
# of the machine's user is read or written.
start_window_manager() {
  case ${ASKWRIGHT_E2E_WM:-} in
    '') return ;;
    openbox) ;;
    *) fail "ASKWRIGHT_E2E_WM=$ASKWRIGHT_E2E_WM: the tests know only openbox" ;;
  esac
  command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh --test installs it)"
  mkdir -p "$work/openbox"
  HOME="$work/openbox" XDG_CONFIG_HOME="$work/openbox/config" XDG_CACHE_HOME="$work/openbox/cache" \
    openbox --sm-disable --config-file "$e2e_dir/openbox-rc.xml" >"$work/openbox.log" 2>&1 &
  track $!
  poll 10 window_manager_running || fail "openbox did not start: $(cat "$work/openbox.log")"
  echo "under openbox"
}

# start_game [VAR=VALUE...] [-- ARGUMENT...]: the real game in the copied
# folder, which is its working folder, on the X server, with those settings
# and command line; its output goes to $work/game.log.
start_game() {
  local settings=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    settings+=("$1")
    shift
  done
  [ $# -gt 0 ] && shift
  (cd "$work/game" && exec env QT_QPA_PLATFORM=xcb "${settings[@]}" ./askwright "$@" >"$work/game.log" 2>&1) &
  game_pid=$!
  track "$game_pid"
}

# The id of the one visible window whose title matches the expression.
visible_window() {
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || return 1
  [ "$(wc -l <<<"$ids")" -eq 1 ] || return 1
  echo "$ids"
}

# wait_window TITLE [SECONDS]: waits until a window with exactly that title
# is on the screen and prints its id.
wait_window() {
  local id
  local deadline=$((SECONDS + ${2:-15}))
  until id=$(visible_window "$(title "$1")"); do
    ((SECONDS < deadline)) || fail "no window \"$1\" appeared (or more than one)"
    game_running || fail "the game ended while waiting for \"$1\""
    sleep 0.1
  done
  echo "$id"
}

window_shown() {
  visible_window "$(title "$1")" >/dev/null
}

window_gone() {
  ! xdotool search --onlyvisible --name "$(title "$1")" >/dev/null 2>&1
}

wait_window_gone() {
  poll "${2:-10}" window_gone "$1" || fail "window \"$1\" did not close"
}

has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Keys go where the keyboard focus is, as for a person: wait until the game
# has given the focus to this window before typing into it.
wait_focus() {
  poll "${2:-10}" has_focus "$1" ||
    fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) never got the keyboard focus"
}

game_running() {
  local state
  state=$(ps -o stat= -p "$game_pid" 2>/dev/null) && [[ $state != Z* ]]
}

game_ended() {
  ! game_running
}

# wait_game_exit SECONDS EXPECTED-STATUS
wait_game_exit() {
  local status=0 start took
  start=$(date +%s.%N)
  poll "$1" game_ended || fail "the game was still running $1 s later"
  took=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
  wait "$game_pid" || status=$?
  [ "$status" -eq "$2" ] || fail "the game ended with status $status, expected $2"
  echo "the game ended with status $status after $took s"
}

# click WINDOW X Y: a left click at a place inside the window.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Pixel signature of a window or a part of it (GEOMETRY as WxH+X+Y).
signature() {
  local crop=()
  [ -n "${2:-}" ] && crop=(-crop "$2")
  import -window "$1" "${crop[@]}" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# shoot WINDOW NAME: once the window has been drawn (two screenshots in a row
# agree), keeps its screenshot as NAME.png among the artefacts.
shoot() {
  local previous="" current file="$artifacts/$2.png"
  local deadline=$((SECONDS + 10))
  while :; do
    current=$(signature "$1")
    [ "$current" = "$previous" ] && break
    ((SECONDS < deadline)) || fail "window $1 kept changing; no steady screenshot"
    previous=$current
    sleep 0.2
  done
  import -window "$1" "$file" || fail "no screenshot of window $1"
  echo "$file"
}

# check_picture FILE [WIDTH HEIGHT]: the screenshot shows a drawn window, not
# an empty or single-coloured area, and has the window's inside size (a
# window manager's frame is not part of it).
check_picture() {
  local facts width height colours deviation name
  name=$(basename "$1")
  facts=$(identify -format '%w %h %k %[fx:standard_deviation]' "$1") || fail "unreadable screenshot $1"
  read -r width height colours deviation <<<"$facts"
  if [ $# -eq 3 ] && { [ "$width" -ne "$2" ] || [ "$height" -ne "$3" ]; }; then
    fail "$name is ${width}x${height}, expected $2x$3"
  fi
  [ "$colours" -gt 64 ] || fail "$name holds only $colours colours: nothing drawn"
  awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "$name is nearly uniform (deviation $deviation)"
  echo "$name: ${width}x${height}, $colours colours, deviation $deviation"
}

# The board and the name dialog, watched as a person watches them: parts of
# a window whose pixels change when a question or a prompt does.
player_label=94x16+21+28     # lblPlayer in the name dialog
question_line=330x20+230+188 # the first line of DBText1 on the board

# The name dialog's "Player N" label no longer shows what it showed.
label_changed() {
  [ "$(signature "$1" "$player_label")" != "$2" ]
}

# The main window `main`, with `question_blank` taken while no question is
# shown (remember_blank_question).
question_blank=""
remember_blank_question() {
  question_blank=$(signature "$main" "$question_line")
}
question_shown() {
  [ "$(signature "$main" "$question_line")" != "$question_blank" ]
}
question_cleared() {
  [ "$(signature "$main" "$question_line")" = "$question_blank" ]
}
# The board is ready for the next question, or the game has ended (the
# statistics window then covers the question). A case in another language
# names the windows in it (title_statistics, title_information).
question_done() {
  window_shown "${title_statistics:-Game Statistics}" || question_cleared
}
# After Continue: the question is judged when either the wrong-answer box
# shows or the board is done with the question (a right answer).
answer_judged() {
  window_shown "${title_information:-Information}" || question_done
}

# picture_shown WINDOW GEOMETRY PICTURE LIMIT: whether the part of the
# window at GEOMETRY shows PICTURE (a file, with an ImageMagick crop), found
# by a sub-image search whose root mean square error stays below LIMIT.
# Prints compare's figures.
picture_shown() {
  local result
  import -window "$1" -crop "$2" +repage "$work/picture-area.png"
  result=$(compare -metric RMSE -subimage-search "$work/picture-area.png" "$3" null: 2>&1 || true)
  echo "$result"
  awk -v r="$result" -v limit="$4" 'BEGIN { split(r, part, /[()]/); exit !(part[2] != "" && part[2] < limit) }'
}

# The window's inside on the screen: "WIDTH HEIGHT X Y".
window_rectangle() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { if (w == "") exit 1; print w, h, x, y }'
}

# The window's place and size on the screen, as "WxH+X+Y".
screen_area() {
  local rectangle width height x y
  rectangle=$(window_rectangle "$1") || return 1
  read -r width height x y <<<"$rectangle"
  printf '%dx%d%+d%+d' "$width" "$height" "$x" "$y"
}

# The window's rectangle lies within the screen.
window_on_screen() {
  local rectangle width height x y screen_width screen_height
  rectangle=$(window_rectangle "$1") || return 1
  read -r width height x y <<<"$rectangle"
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height))
}

# Whether the whole window can be read on the screen: it lies within the
# screen, and the screen, cut to the window's rectangle, shows exactly what
# a grab of the window itself shows. Another window in front (the splash
# screen, say) shows on the screen but not in the window's own grab, which
# the X server leaves black where the window is covered.
window_readable() {
  local area
  window_on_screen "$1" || return 1
  area=$(screen_area "$1") || return 1
  import -window "$1" "$work/window-itself.png" 2>/dev/null || return 1
  import -window root -crop "$area" +repage "$work/screen-part.png" 2>/dev/null || return 1
  [ "$(compare -metric AE "$work/window-itself.png" "$work/screen-part.png" null: 2>&1)" = 0 ]
}

# wait_readable WINDOW NAME: waits until the whole window is readable on the
# screen; keeps the screen's part as NAME-on-screen.png and the window's own
# grab as NAME-itself.png.
wait_readable() {
  local readable=0
  rm -f "$work/screen-part.png" "$work/window-itself.png"
  poll 10 window_readable "$1" && readable=1
  cp "$work/screen-part.png" "$artifacts/$2-on-screen.png" 2>/dev/null || true
  cp "$work/window-itself.png" "$artifacts/$2-itself.png" 2>/dev/null || true
  ((readable)) || fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) is not readable on the screen: \
at $(screen_area "$1") on a screen of $(xdotool getdisplaygeometry | tr ' ' x); compare $2-on-screen.png with $2-itself.png"
  echo "$2: the whole window is readable on the screen ($(screen_area "$1"))"
}
