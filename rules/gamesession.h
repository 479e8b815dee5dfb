// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QList>

#include <array>
#include <cassert>

inline constexpr int MaxPlayers = 4;
inline constexpr int SlotCount = 5;
inline constexpr int MinQuestionsPerCategory = 2;
inline constexpr int MaxQuestionsPerCategory = 35;

enum class GameMode { SinglePlayer, MultiplePlayers };

// A value per player, indexed by the player's number 1..4 as players are
// numbered everywhere in the game.
template <typename T>
class PerPlayer
{
public:
    T &operator[](int player) { return m_values.at(index(player)); }
    const T &operator[](int player) const { return m_values.at(index(player)); }
    void fill(const T &value) { m_values.fill(value); }

private:
    static std::size_t index(int player)
    {
        assert(player >= 1 && player <= MaxPlayers);
        return static_cast<std::size_t>(player - 1);
    }
    std::array<T, MaxPlayers> m_values{};
};

// One category in play: the record numbers drawn for it, in the order
// drawn, and the 1-based position of the question it shows next.
// memoryStartsOver: the draw ran out of questions not presented before, so
// the memory of this category's table starts over with the next question
// presented.
struct CategorySlot
{
    QList<int> questionNumbers;
    int questionCursor = 0;
    bool memoryStartsOver = false;
};

// The state of one game: who plays and how, the questions drawn for each
// category, whose turn it is and the counts behind the scores.
struct GameSession
{
    int currentPlayer = 1;
    std::array<CategorySlot, SlotCount> slots;
    PerPlayer<int> correctCount;
    PerPlayer<int> answeredCount;
    PerPlayer<QString> playerName = defaultNames();
    PerPlayer<int> score;
    GameMode mode = GameMode::SinglePlayer;
    int playerCount = 1;
    int questionsPerCategory = 5;

    static PerPlayer<QString> defaultNames();
};

// The reset New Game performs: scores to 0, question lists emptied, player 1
// to move. Names, game type, player count, questions per category, cursors
// and counters are left alone (the set-up and the draw renew those).
void ResetGameSession(GameSession &session);

// "Player 1" .. "Player 4": the prompt of the name dialog and a player's name
// before one is entered.
QString PlayerLabel(int player);

// A score as the board shows it: decimal, with a leading "-" when negative.
QString ScoreText(int score);

// The questions per category from the text of the set-up's number field:
// kept within 2..35, and 2 for a text that is not a whole number.
int QuestionsPerCategoryFromText(const QString &text);
