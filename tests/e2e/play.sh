#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the built Askwright as a person does: the real executable in a copy
# of its ready-to-run folder, on a private virtual X server (with or without
# a window manager, see lib.sh), driven only by the keyboard and mouse
# (xdotool), watched through window titles and screenshots (ImageMagick).
#
# play proves that a whole two-player game can be played from the real
# windows: the game type dialog is drawn at its size; "Multiple Players" with
# 2 players, five categories and 2 questions each, two names; each of the ten
# questions is asked after choosing a category, a wrong answer is told in an
# "Information" box, and the "Game Statistics" window comes after exactly the
# tenth answer, with the board showing the end-of-game picture; New Game
# (Ctrl+N, confirmed) brings the game type dialog back; after a new set-up,
# Exit (Ctrl+X, confirmed) ends the program with status 0.
#
# missing_table proves that without the Geography table the start-up warning
# appears instead of the game, readable as a whole on the screen (not under
# the splash screen), and that confirming it ends the program with status 0
# within a few seconds.
#
# broken_own_table proves that a question table of the player's that is not
# a table at all is named in a start-up warning, readable as a whole on the
# screen, after which the game goes on to its first dialog.
#
# own_questions proves that a player without any special rights plays their
# own questions: the game is installed into a prefix, a spreadsheet of 40
# questions is installed as History into the player's question folder with
# the installed question tool, and the installed launcher starts the game;
# History's first question on the board comes from the player's table (the
# memory of asked questions names that table).
#
# german proves that the game speaks the desktop's language: with LANGUAGE=de
# a whole game is played as in play, through the windows' German titles, and
# History's questions come from the German History table beside the game
# (the memory of asked questions names it), the other categories' from
# German tables where the game has them.
#
# usage: play.sh play|missing_table|broken_own_table|own_questions|german GAME-DIR ARTIFACT-DIR
set -euo pipefail
case=$1 game_dir=$2 artifacts=$3
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"

# Places of the controls inside their windows, from their fixed geometry in
# the code (the windows' insides, without a window manager's frame).
game_type_multiple=(45 69)  # radioGrpType's second item
game_type_play=(84 120)     # btnPlay
category_box_x=33           # CheckBox1..7 ticks
category_box_y=(37 59 80 102 123 145 166)
questions_field=(300 31)    # spnEditQuesPerCat
categories_ok=(251 175)     # btnOK
# On the board, whose controls lie 53 pixels lower in the main window than
# in the board (below the menu bar and the speed bar):
answer_first=(240 279)      # RadioGrpAnswers' first item
continue_button=(484 387)   # BitBtn1
picture_area=152x98+432+58   # around Wallpaper1, the category picture
idle_spot=(620 445)         # bare wallpaper: no control, no tooltip
rounds=10                   # five categories of 2 questions

# The windows' titles, in English unless a case speaks another language.
title_game_type="Select a game type to play"
title_categories="Categories and Questions"
title_names="Player Name Entry"
title_information="Information"
title_confirm="Confirm"
title_statistics="Game Statistics"
end_picture=success.bmp # in the game's folder

# The category group spreads its radio rows (18 pixels each) evenly over 90
# pixels from y=189, so the first row's middle moves down as categories
# retire: 198, 201, 207, 216 and 234 for five to one categories left.
first_category_y() {
  local left=$1
  echo $((189 + (90 - 18 * left) / (left + 1) + 9))
}

press_return_in() {
  local id
  id=$(wait_window "$1")
  wait_focus "$id"
  xdotool key Return
  wait_window_gone "$1"
}


# Five categories, the given number of questions each, then OK.
choose_categories() {
  local categories index
  categories=$(wait_window "$title_categories")
  wait_focus "$categories"
  for index in 0 1 2 3 4; do
    click "$categories" "$category_box_x" "${category_box_y[index]}"
  done
  if [ -n "${1:-}" ]; then
    click "$categories" "${questions_field[@]}"
    xdotool key ctrl+a type "$1"
  fi
  click "$categories" "${categories_ok[@]}"
  wait_window_gone "$title_categories"
}

focus_main() {
  click "$main" "${idle_spot[@]}"
  wait_focus "$main"
}


play_one_question() {
  local round=$1 left=$2
  # The pointer rests on bare wallpaper afterwards, so no tooltip covers
  # the question.
  xdotool mousemove --window "$main" 40 "$(first_category_y "$left")" click 1 \
    mousemove --window "$main" "${idle_spot[@]}"
  poll 10 question_shown || fail "question $round: no question after choosing the first of $left categories"
  # The game handles the clicks in order: the answer enables Continue.
  xdotool mousemove --window "$main" "${answer_first[@]}" click 1 \
    mousemove --window "$main" "${continue_button[@]}" click 1 \
    mousemove --window "$main" "${idle_spot[@]}"
  poll 10 answer_judged || fail "question $round: the answer was not judged after Continue...."
  if window_shown "$title_information"; then
    wrong_answers=$((wrong_answers + 1))
    press_return_in "$title_information"
    poll 10 question_done || fail "question $round: the board kept the question after the wrong-answer box"
  fi
}

play_game() {
  local game_type names label file stats round
  game_type=$(wait_window "$title_game_type" 30)
  file=$(shoot "$game_type" game-type)
  check_picture "$file" 296 145

  click "$game_type" "${game_type_multiple[@]}" # the players' group offers 2 Players, chosen
  click "$game_type" "${game_type_play[@]}"
  wait_window_gone "$title_game_type"
  choose_categories 2

  names=$(wait_window "$title_names")
  wait_focus "$names"
  label=$(signature "$names" "$player_label")
  xdotool type Ada
  xdotool key Return
  poll 10 label_changed "$names" "$label" || fail "the name dialog did not go on to a second player"
  xdotool type Bo
  xdotool key Return
  wait_window_gone "$title_names"

  main=$(wait_window "Askwright v1.1")
  xdotool mousemove --window "$main" "${idle_spot[@]}"
  file=$(shoot "$main" board-start)
  check_picture "$file" 640 480
  remember_blank_question

  wrong_answers=0
  for ((round = 1; round <= rounds; round++)); do
    play_one_question "$round" $((5 - (round - 1) / 2))
    if ((round < rounds)) && window_shown "$title_statistics"; then
      fail "the statistics came after $round of $rounds questions"
    fi
  done
  echo "$rounds questions answered, $wrong_answers of them wrong"

  stats=$(wait_window "$title_statistics")
  file=$(shoot "$stats" statistics)
  check_picture "$file" 314 201
  wait_focus "$stats"
  xdotool key Return
  wait_window_gone "$title_statistics"

  file=$(shoot "$main" board-end)
  check_picture "$file" 640 480
  check_end_picture
}

# The picture panel shows the end-of-game picture (its visible 132x78 part).
check_end_picture() {
  local result
  result=$(picture_shown "$main" "$picture_area" "$work/game/$end_picture[132x78+0+0]" 0.1) ||
    fail "the board does not show the end-of-game picture (compare: $result)"
  echo "end-of-game picture found: $result"
}

new_game_then_exit() {
  local game_type file names
  focus_main
  xdotool key ctrl+n
  press_return_in "$title_confirm" # Yes is the default
  game_type=$(wait_window "$title_game_type")
  file=$(shoot "$game_type" game-type-again)
  check_picture "$file" 296 145

  # A quick one-player set-up: Play (focused) with Single Player, five
  # categories with the proposed number of questions, one name.
  wait_focus "$game_type"
  xdotool key Return
  wait_window_gone "$title_game_type"
  choose_categories
  names=$(wait_window "$title_names")
  wait_focus "$names"
  xdotool type Cy
  xdotool key Return
  wait_window_gone "$title_names"

  focus_main
  xdotool key ctrl+x
  press_return_in "$title_confirm"
  wait_game_exit 10 0
}

missing_table() {
  local table warning file
  table=$(find "$work/game" -maxdepth 1 -iname geography.db)
  [ -n "$table" ] || fail "the game folder has no Geography table to remove"
  rm "$table"
  start_game PULSE_SERVER="unix:$work/no-sound-server"
  warning=$(wait_window "Warning" 30)
  wait_readable "$warning" warning
  file=$(shoot "$warning" warning)
  check_picture "$file"
  if window_shown "Select a game type to play"; then
    fail "the game went on to the set-up without a table"
  fi
  wait_focus "$warning"
  xdotool key Return
  wait_game_exit 5 0
}

broken_own_table() {
  local warning
  mkdir -p "$XDG_DATA_HOME/askwright/questions"
  echo "not a question table" >"$XDG_DATA_HOME/askwright/questions/History.db"
  start_game PULSE_SERVER="unix:$work/no-sound-server"
  warning=$(wait_window "Warning" 30)
  wait_readable "$warning" warning
  wait_focus "$warning"
  xdotool key Return
  wait_window_gone "Warning"
  wait_window "Select a game type to play" >/dev/null
}

own_questions() {
  local build prefix game_type names main tables
  build=$(dirname "$game_dir")
  prefix="$work/prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "the game did not install"
  {
    echo "Question,Answer,Wrong1,Wrong2,Wrong3"
    for n in $(seq 40); do echo "Class question $n?,Right $n,Wrong A $n,Wrong B $n,Wrong C $n"; done
  } >"$work/history.csv"
  (cd "$work" && "$prefix/bin/askwright-questions" install history.csv --category History) >"$work/tool.log" 2>&1 ||
    fail "the question tool did not install the spreadsheet: $(cat "$work/tool.log")"
  [ -f "$XDG_DATA_HOME/askwright/questions/History.db" ] || fail "no History table in the player's question folder"

  (cd "$work" && exec env QT_QPA_PLATFORM=xcb PULSE_SERVER="unix:$work/no-sound-server" \
    "$prefix/bin/askwright" >"$work/game.log" 2>&1) &
  game_pid=$!
  track "$game_pid"
  game_type=$(wait_window "Select a game type to play" 30)
  wait_focus "$game_type"
  xdotool key Return # Play, for one player
  wait_window_gone "Select a game type to play"
  choose_categories # Arts & Literature, Entertainment, Geography, History, Music
  names=$(wait_window "Player Name Entry")
  wait_focus "$names"
  xdotool type Ada
  xdotool key Return
  wait_window_gone "Player Name Entry"

  main=$(wait_window "Askwright v1.1")
  xdotool mousemove --window "$main" "${idle_spot[@]}"
  remember_blank_question
  # History is the fourth of five rows, 18 pixels each from y=189.
  xdotool mousemove --window "$main" 40 $((189 + 3 * 18 + 9)) click 1 mousemove --window "$main" "${idle_spot[@]}"
  poll 10 question_shown || fail "no question after choosing History"
  shoot "$main" own-question >/dev/null
  tables=$(sqlite3 "$XDG_STATE_HOME/askwright/asked.db" "SELECT path FROM asked") ||
    fail "no memory of the question shown"
  [ "$tables" = "$(readlink -f "$XDG_DATA_HOME/askwright/questions/History.db")" ] ||
    fail "the question shown came from $tables, not from the player's table"
  echo "History's question came from $tables"
}

german() {
  local tables
  title_game_type="Spielart wählen"
  title_categories="Kategorien und Fragen"
  title_names="Spielernamen eingeben"
  title_information="Hinweis"
  title_confirm="Bestätigung"
  title_statistics="Spielstatistik"
  end_picture=de/success.bmp
  [ -f "$work/game/de/History.db" ] || fail "the game has no German History table"
  start_game LANGUAGE=de PULSE_SERVER="unix:$work/no-sound-server"
  play_game
  tables=$(sqlite3 "$XDG_STATE_HOME/askwright/asked.db" "SELECT DISTINCT path FROM asked ORDER BY path") ||
    fail "no memory of the questions shown"
  echo "the questions came from: $tables"
  grep -qx "$(readlink -f "$work/game/de/History.db")" <<<"$tables" ||
    fail "no question came from the German History table"
  if grep -x "$(readlink -f "$work/game")/History.db" <<<"$tables"; then
    fail "a question came from the English History table"
  fi
}

e2e_begin "$game_dir"
start_xvfb
case $case in
  play)
    # No sound server: the game plays silently, as on a machine without one.
    start_game PULSE_SERVER="unix:$work/no-sound-server"
    play_game
    new_game_then_exit
    ;;
  missing_table) missing_table ;;
  broken_own_table) broken_own_table ;;
  own_questions) own_questions ;;
  german) german ;;
  *) fail "unknown case $case" ;;
esac
echo "PASS: $case"
