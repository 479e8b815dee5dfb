#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built Askwright from the keyboard: xdotool presses keys, and
# uses the mouse only to confirm every other name with a click on OK (the
# next name is then typed straight away, as a player does). The screen is
# watched through window titles and screenshots, as in play.sh; with or
# without a window manager (see lib.sh).
#
# whole_game sets up a two-player game (Tab to the game type, Down to
# "Multiple Players", Enter), ticks five categories with Space, asks for 2
# questions each, enters two names, then answers all ten questions with
# Space (the focused first category), 1 (the first answer) and Enter
# (Continue), closes a wrong answer's box with Enter and the statistics with
# Escape. New Game (Ctrl+N, Enter) follows; there the keys choose "Multiple
# Players" with 3 players, and the name dialog must ask for exactly three
# names. Exit (Ctrl+X, Enter) ends the program with status 0.
#
# long_names sets up four players with 11-letter names of wide letters from
# the keyboard and keeps a screenshot of the board with a question shown.
#
# menu_help sets up a one-player game, then on the board highlights a menu
# item (Alt+F, Down) and opens its help with F1; Escape closes the help, and
# Space must then pick the first category, where the focus was before.
#
# usage: keyboard.sh whole_game|long_names|menu_help GAME-DIR ARTIFACT-DIR
set -euo pipefail
case=$1 game_dir=$2 artifacts=$3
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

rounds=10                    # five categories of 2 questions
names_ok=(258 121)           # btnOK in the name dialog

keys() {
  xdotool key --delay 40 "$@"
}

# Giving the keyboard to the window that comes forward when another closes
# is a window manager's task: without one, the test does it as one would
# (never with the mouse); under one, it waits for the window manager to.
hand_keyboard_to() {
  if ! under_window_manager; then
    poll 2 has_focus "$1" || xdotool windowfocus --sync "$1"
  fi
  wait_focus "$1"
}

# In the game type dialog, with the focus on Play: the keys that choose
# PLAYERS players (1 to 4), then Enter.
choose_game_type() {
  local players=$1 dialog
  dialog=$(wait_window "Select a game type to play" 30)
  hand_keyboard_to "$dialog"
  if ((players > 1)); then
    keys Tab Down # into the type group at "Single Player", on to "Multiple Players"
    keys Tab      # into the players group, at "2 Players"
    for ((n = 2; n < players; n++)); do keys Down; done
  fi
  keys Return
  wait_window_gone "Select a game type to play"
}

# The first five categories ticked with Space, 2 questions each, Enter.
choose_categories_by_keys() {
  local dialog
  dialog=$(wait_window "Categories and Questions")
  hand_keyboard_to "$dialog"
  keys space Tab space Tab space Tab space Tab space
  keys Tab Tab Tab ctrl+a 2 # past the last two categories to the number of questions
  keys Return
  wait_window_gone "Categories and Questions"
}

# The pointer leaves the game's windows, so no tooltip comes up over what
# the test watches.
park_pointer() {
  local width height
  read -r width height < <(xdotool getdisplaygeometry)
  xdotool mousemove $((width - 1)) $((height - 1))
}

# enter_names NAME...: one name after the other, the first, third, ...
# confirmed with a click on OK and the others with Enter; the dialog must
# ask for exactly as many names as are given.
enter_names() {
  local dialog label count=$#
  dialog=$(wait_window "Player Name Entry")
  hand_keyboard_to "$dialog"
  for ((n = 1; n <= count; n++)); do
    label=$(signature "$dialog" "$player_label")
    xdotool type --delay 40 "$1"
    shift
    if ((n % 2)); then
      click "$dialog" "${names_ok[@]}"
      park_pointer
    else
      keys Return
    fi
    if ((n < count)); then
      poll 10 label_changed "$dialog" "$label" || fail "the name dialog did not ask for name $((n + 1)) of $count"
    fi
  done
  wait_window_gone "Player Name Entry" || fail "the name dialog asked for more than $count names"
}

board_ready() {
  main=$(wait_window "Askwright v1.1")
  hand_keyboard_to "$main"
  remember_blank_question
}

play_by_keys() {
  local round wrong=0
  for ((round = 1; round <= rounds; round++)); do
    keys space # the first category, where the focus waits
    poll 10 question_shown || fail "question $round: Space on the first category showed no question"
    keys 1 Return # the first answer, then Continue
    poll 10 answer_judged || fail "question $round: 1 and Enter did not answer the question"
    if window_shown "Information"; then
      wrong=$((wrong + 1))
      hand_keyboard_to "$(wait_window "Information")"
      keys Return
      wait_window_gone "Information"
      # After the last question the statistics window takes the keyboard.
      if ((round < rounds)); then
        hand_keyboard_to "$main"
      fi
      poll 10 question_done || fail "question $round: the question stayed after the wrong-answer box"
    fi
  done
  echo "$rounds questions answered from the keyboard, $wrong of them wrong"
}

whole_game() {
  local stats
  choose_game_type 2
  choose_categories_by_keys
  enter_names Ada Bo
  board_ready
  play_by_keys
  stats=$(wait_window "Game Statistics")
  shoot "$stats" keyboard-statistics >/dev/null
  hand_keyboard_to "$stats"
  keys Escape
  wait_window_gone "Game Statistics"

  hand_keyboard_to "$main"
  keys ctrl+n
  hand_keyboard_to "$(wait_window "Confirm")"
  keys Return # Yes is the default
  choose_game_type 3
  choose_categories_by_keys
  enter_names Cy Di Ed # three names, as the keys chose three players
  board_ready
  keys ctrl+x
  hand_keyboard_to "$(wait_window "Confirm")"
  keys Return
  wait_game_exit 10 0
}

long_names() {
  choose_game_type 4
  choose_categories_by_keys
  enter_names WWWWWWWWWWW Mohammed-Al Bartholomew Maximiliana
  board_ready
  keys space
  poll 10 question_shown || fail "no question shown"
  check_picture "$(shoot "$main" board-long-names)" 640 480
}

menu_help() {
  local help
  choose_game_type 1
  choose_categories_by_keys
  enter_names Ada
  board_ready
  keys alt+f Down F1 # File, its second item highlighted, and that item's help
  help=$(wait_window "Askwright Help")
  hand_keyboard_to "$help"
  shoot "$help" menu-item-help >/dev/null
  keys Escape
  wait_window_gone "Askwright Help"
  hand_keyboard_to "$main"
  keys space # the first category, which had the focus before the menu
  poll 10 question_shown || fail "Space after closing help picked no category: the keys went nowhere"
}

e2e_begin "$game_dir"
start_xvfb
start_game PULSE_SERVER="unix:$work/no-sound-server"
case $case in
  whole_game) whole_game ;;
  long_names) long_names ;;
  menu_help) menu_help ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
