// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The topics of the game's help file, quiz.hlp, which anchors each topic on
// its number ("topic12"): F1 opens the topic of the window, control, menu
// item or message box it is pressed in. The numbers are the help file's and
// stay as they are.
enum class HelpTopic {
    None = 0, // F1 opens nothing
    FileMenu = 3,
    HelpMenu = 4,
    NewGame = 5,
    Exit = 7,
    Contents = 8,
    About = 9, // the Help > About command
    GameType = 10,
    Categories = 12,
    PlayerNames = 13,
    SoundAndAboutBox = 14, // the Sound command, and the About box itself
    Scores = 16,
    MissingSound = 17,
    Statistics = 18,
    TableCheck = 19, // the start-up check of the tables, and a player's table refused
    Board = 23,
};
