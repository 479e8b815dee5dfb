// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"
#include "gamesession.h"

#include <QList>
#include <QString>

#include <array>

class AskedMemory;
class QuestionStore;
class QuizRandom;

// How the players set up a game in the three set-up dialogs.
struct GameSetup
{
    GameMode mode = GameMode::SinglePlayer;
    int playerCount = 1;
    PerPlayer<QString> names = GameSession::defaultNames();
    QList<Category> categories; // the chosen ones, in their order on the board
    int questionsPerCategory = 5;
};

// A question as the board shows it.
struct Question
{
    QString text;
    std::array<QString, 4> answers; // in the order shown
};

// What one answer did to the game.
struct Verdict
{
    bool correct = false;
    QString correctAnswer;
    int player = 1;               // who answered
    int scoreChange = 0;          // +2 or -1
    int nextPlayer = 1;           // whose turn it is now
    bool categoryRetired = false; // the category has no question left and leaves the board
    bool gameOver = false;        // it was the last category
};

// One player's line of the statistics at the end of a game.
struct PlayerResult
{
    QString name;
    int score = 0;
    QString percentage; // of right answers, or a dash for none answered
};

// One game from its set-up to its statistics: the questions drawn for each
// category, the categories still in play, whose turn it is and the scores.
// The board shows what it returns and forwards the players' choices.
class QuizGame
{
public:
    QuizGame(const GameSetup &setup, QuestionStore &store, QuizRandom &random, AskedMemory *memory = nullptr);
    ~QuizGame();
    QuizGame(const QuizGame &) = delete;
    QuizGame &operator=(const QuizGame &) = delete;

    // Draws each category's questions at random, those not asked before
    // first. A table that cannot be read raises StoreError.
    void drawQuestions();

    const GameSetup &setup() const { return m_setup; }
    QList<Category> categoriesInPlay() const { return m_inPlay; }
    int currentPlayer() const { return m_session.currentPlayer; }
    int score(int player) const { return m_session.score[player]; }
    QString playerName(int player) const { return m_session.playerName[player]; }
    bool isOver() const { return m_inPlay.isEmpty(); }

    // Shows the next question of the category at `place` among those in
    // play: its answers shuffled so the right one lands in any of the four
    // entries, the wrong ones in their table order. It counts as asked from
    // now on. A question the table cannot give raises StoreError.
    Question present(int place);
    // Judges the answer in `entry` (0..3) of the question presented: scores
    // it, passes the turn after a wrong one and moves its category on.
    Verdict answer(int entry);

    QList<PlayerResult> results() const;

    // The game's state, for a test that sets up a situation directly (such
    // as scores no real game reaches quickly).
    GameSession &state() { return m_session; }

private:
    void rememberPresented(int place, int record);

    GameSetup m_setup;
    QuestionStore &m_store;
    QuizRandom &m_random;
    AskedMemory *m_memory;
    GameSession m_session;
    QList<Category> m_inPlay;
    struct Presented;
    std::unique_ptr<Presented> m_presented; // the question awaiting an answer
};
