// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QTimer>

#include <array>

class QLabel;

namespace Ui {
class QuizBoard;
}

// The board's "Player's Scores" rows: each player's name and score, only
// the rows of the players in the game shown, and for a second after each
// answer a sign on the answering player's row telling a right answer from a
// wrong one. The labels are the board's form's; this only fills them.
class ScoreRows
{
public:
    explicit ScoreRows(const Ui::QuizBoard &form);

    void show(const PerPlayer<QString> &names, const PerPlayer<int> &scores);
    // The names on the rows, as last shown.
    PerPlayer<QString> names() const;
    void showPlayerCount(int count);

    void showAnswerSign(int player, bool correct);
    void clearAnswerSign();
    // The sign goes at once, and no timer is left to clear it later.
    void stopAnswerSign();

private:
    QLabel *nameLabel(int player) const { return m_names.at(player - 1); }
    QLabel *scoreLabel(int player) const { return m_scores.at(player - 1); }

    std::array<QLabel *, MaxPlayers> m_names;
    std::array<QLabel *, MaxPlayers> m_scores;
    QTimer m_signTimer;
};
