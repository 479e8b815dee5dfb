// SPDX-License-Identifier: GPL-3.0-or-later
#include "newgameflow.h"

#include "categoriesdialog.h"
#include "gametypedialog.h"
#include "mainwindow.h"
#include "playernamedialog.h"
#include "questionstore.h"
#include "quizboard.h"

NewGameFlow::NewGameFlow(QuizBoard &board, const SetupDialogs &dialogs, MainWindow &mainWindow,
                         QuestionStore &store, QuizRandom &random, AskedMemory *memory)
    : m_board(board)
    , m_dialogs(dialogs)
    , m_mainWindow(mainWindow)
    , m_store(store)
    , m_random(random)
    , m_memory(memory)
{
}

NewGameFlow::~NewGameFlow() = default;

void NewGameFlow::startFirstGame(const std::function<void()> &beforeSetup)
{
    m_board.prepareForSetup();
    if (beforeSetup)
        beforeSetup();
    startGame(askForSetup());
}

void NewGameFlow::startNewGame()
{
    m_board.clearGame();
    m_game.reset();
    m_store.close();
    m_dialogs.categories.untickAll();
    m_mainWindow.clearChosenCategories();
    m_board.prepareForSetup();
    startGame(askForSetup());
}

// The dialogs cannot be left without an answer, so each exec() returns
// with its choice made.
GameSetup NewGameFlow::askForSetup()
{
    GameSetup setup;
    m_dialogs.gameType.exec();
    setup.mode = m_dialogs.gameType.mode();
    setup.playerCount = m_dialogs.gameType.playerCount();

    m_dialogs.categories.exec();
    setup.categories = m_dialogs.categories.chosenCategories();
    setup.questionsPerCategory = m_dialogs.categories.questionsPerCategory();
    m_mainWindow.showChosenCategories(setup.categories);

    m_dialogs.playerName.setPlayerCount(setup.playerCount);
    m_dialogs.playerName.exec();
    const QStringList names = m_dialogs.playerName.names();
    for (int player = 1; player <= names.size() && player <= MaxPlayers; ++player)
        setup.names[player] = names.at(player - 1);
    return setup;
}

void NewGameFlow::startGame(const GameSetup &setup)
{
    m_game = std::make_unique<QuizGame>(setup, m_store, m_random, m_memory);
    m_board.startGame(*m_game);
}
