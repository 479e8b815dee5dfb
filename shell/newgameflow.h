// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quizgame.h"

#include <functional>
#include <memory>

class AskedMemory;
class CategoriesDialog;
class GameTypeDialog;
class MainWindow;
class PlayerNameDialog;
class QuestionStore;
class QuizBoard;
class QuizRandom;

// The set-up dialogs of a game, in the order they ask.
struct SetupDialogs
{
    GameTypeDialog &gameType;
    CategoriesDialog &categories;
    PlayerNameDialog &playerName;
};

// Sets up each game: the three set-up dialogs ask in turn, their answers
// make a GameSetup, and a new QuizGame from it goes on the board. Holds the
// game in play.
class NewGameFlow
{
public:
    NewGameFlow(QuizBoard &board, const SetupDialogs &dialogs, MainWindow &mainWindow, QuestionStore &store,
                QuizRandom &random, AskedMemory *memory);
    ~NewGameFlow();

    // The first game of the run: `beforeSetup` runs once the board is ready
    // for the dialogs (the splash screen goes then).
    void startFirstGame(const std::function<void()> &beforeSetup);
    // New Game, once the players confirmed it: the last game leaves the
    // board and the next one is set up.
    void startNewGame();

    QuizGame *game() const { return m_game.get(); }

private:
    GameSetup askForSetup();
    void startGame(const GameSetup &setup);

    QuizBoard &m_board;
    SetupDialogs m_dialogs;
    MainWindow &m_mainWindow;
    QuestionStore &m_store;
    QuizRandom &m_random;
    AskedMemory *m_memory;
    std::unique_ptr<QuizGame> m_game;
};
