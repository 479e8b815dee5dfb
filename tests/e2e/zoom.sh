#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The built Askwright zoomed, as on a classroom projector: the real executable
# started with --zoom 2 in a copy of its ready-to-run folder, on a private
# virtual X server of 1920 x 1080 pixels (with or without a window manager,
# see lib.sh), driven by the keyboard and mouse (xdotool) at the places of
# play.sh doubled.
#
# zoomed proves that the game type dialog and the main window open at twice
# their size, that a game can be set up and a category chosen, and that the
# board then shows the category's picture drawn from its twice-as-large
# bitmap pixel for pixel (the normal one blown up differs by far more than
# the tolerance); the screenshot of the zoomed board is kept as
# board-zoomed.png. Help (F1), larger than the screen at twice its size,
# opens as a whole on the screen, its Close button included, and Escape
# gives the keyboard back to the board. Exit (Ctrl+X, confirmed) ends the
# program with status 0.
#
# usage: zoom.sh zoomed GAME-DIR ARTIFACT-DIR
set -euo pipefail
case=$1 game_dir=$2 artifacts=$3
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

zoom=2
# Places inside the windows as play.sh has them at the game's own size.
category_box_x=33
category_box_y=(37 59 80 102 123 145 166)
categories_ok=(251 175)
first_category=(40 198) # the first of five categories on the board
question_line=(330 20 230 188)
picture_area=(152 98 432 58)
idle_spot=(620 445)

# zoomed N...: the numbers times the zoom.
zoomed() {
  local number
  for number in "$@"; do
    printf '%s ' $((number * zoom))
  done
}

# zoomed_area W H X Y: the geometry WxH+X+Y of an area, zoomed.
zoomed_area() {
  printf '%dx%d+%d+%d' $(($1 * zoom)) $(($2 * zoom)) $(($3 * zoom)) $(($4 * zoom))
}

question_blank=""
question_shown() {
  [ "$(signature "$main" "$(zoomed_area "${question_line[@]}")")" != "$question_blank" ]
}

set_up_game() {
  local game_type categories names file index
  game_type=$(wait_window "Select a game type to play" 30)
  file=$(shoot "$game_type" game-type-zoomed)
  check_picture "$file" $((296 * zoom)) $((145 * zoom))
  wait_focus "$game_type"
  xdotool key Return # Play, for a single player
  wait_window_gone "Select a game type to play"

  categories=$(wait_window "Categories and Questions")
  wait_focus "$categories"
  for index in 0 1 2 3 4; do
    # shellcheck disable=SC2046 # two numbers
    click "$categories" $(zoomed "$category_box_x" "${category_box_y[index]}")
  done
  # shellcheck disable=SC2046
  click "$categories" $(zoomed "${categories_ok[@]}")
  wait_window_gone "Categories and Questions"

  names=$(wait_window "Player Name Entry")
  wait_focus "$names"
  xdotool type Zed
  xdotool key Return
  wait_window_gone "Player Name Entry"
}

# The picture panel shows the category's twice-as-large picture, pixel for
# pixel: its part inside the panel's two-pixel bevel, 130 x 76 of 134 x 80.
check_zoomed_picture() {
  local result
  result=$(picture_shown "$main" "$(zoomed_area "${picture_area[@]}")" \
    "$work/game/ArtsLiterature@2x.bmp[$((130 * zoom))x$((76 * zoom))+0+0]" 0.01) ||
    fail "the zoomed board does not show ArtsLiterature@2x.bmp (compare: $result)"
  echo "twice-as-large category picture found: $result"
}

# Help at twice its size is taller than the screen: it must open within it.
help_fits() {
  local help
  xdotool key F1
  help=$(wait_window "Askwright Help")
  wait_readable "$help" help-zoomed
  wait_focus "$help"
  xdotool key Escape
  wait_window_gone "Askwright Help"
  wait_focus "$main"
}

zoomed_game() {
  local file
  start_game PULSE_SERVER="unix:$work/no-sound-server" -- --zoom "$zoom"
  set_up_game
  main=$(wait_window "Askwright v1.1")
  # shellcheck disable=SC2046
  xdotool mousemove --window "$main" $(zoomed "${idle_spot[@]}")
  question_blank=$(signature "$main" "$(zoomed_area "${question_line[@]}")")
  # shellcheck disable=SC2046
  xdotool mousemove --window "$main" $(zoomed "${first_category[@]}") click 1 \
    mousemove --window "$main" $(zoomed "${idle_spot[@]}")
  poll 10 question_shown || fail "no question after choosing the first category"
  file=$(shoot "$main" board-zoomed)
  check_picture "$file" $((640 * zoom)) $((480 * zoom))
  check_zoomed_picture

  # shellcheck disable=SC2046
  click "$main" $(zoomed "${idle_spot[@]}")
  wait_focus "$main"
  help_fits
  xdotool key ctrl+x
  local confirm
  confirm=$(wait_window "Confirm")
  wait_focus "$confirm"
  xdotool key Return
  wait_game_exit 10 0
}

e2e_begin "$game_dir"
# A common large screen, with room for the 1280 x 960 main window and a
# window manager's title bar.
start_xvfb 1920x1080
case $case in
  zoomed) zoomed_game ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
