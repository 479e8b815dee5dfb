// SPDX-License-Identifier: GPL-3.0-or-later
#include "scorerows.h"

#include "look.h"
#include "ui_quizboard.h"

#include <QLabel>

namespace {
// How long a score row shows that an answer was right or wrong.
constexpr int AnswerSignMs = 1000;
} // namespace

ScoreRows::ScoreRows(const Ui::QuizBoard &form)
    : m_names{form.playerName1, form.playerName2, form.playerName3, form.playerName4}
    , m_scores{form.playerScore1, form.playerScore2, form.playerScore3, form.playerScore4}
{
    // Names are the players' own, of any width: each is cut to fit its
    // place, with the whole name as its tool tip (see FittedLabel).
    for (int player = 1; player <= MaxPlayers; ++player) {
        for (QLabel *label : {nameLabel(player), scoreLabel(player)}) {
            label->setFont(SerifFont(13, true));
            label->setVisible(player == 1);
        }
    }
    m_signTimer.setSingleShot(true);
    m_signTimer.setInterval(AnswerSignMs);
    QObject::connect(&m_signTimer, &QTimer::timeout, &m_signTimer, [this] { clearAnswerSign(); });
}

// Scores stand right-aligned against the group's inner edge, so a name has
// its row up to its score, less a gap that keeps the two from reading as one.
void ScoreRows::show(const PerPlayer<QString> &names, const PerPlayer<int> &scores)
{
    constexpr int ScoresRight = 130;
    constexpr int NameGap = 7;
    for (int player = 1; player <= MaxPlayers; ++player) {
        QLabel *name = nameLabel(player);
        QLabel *score = scoreLabel(player);
        score->setText(ScoreText(scores[player]));
        score->adjustSize();
        score->move(ScoresRight - score->width(), score->y());
        name->resize(score->x() - NameGap - name->x(), name->height());
        name->setText(names[player]);
    }
}

PerPlayer<QString> ScoreRows::names() const
{
    PerPlayer<QString> names;
    for (int player = 1; player <= MaxPlayers; ++player)
        names[player] = nameLabel(player)->text();
    return names;
}

void ScoreRows::showPlayerCount(int count)
{
    for (int player = 2; player <= MaxPlayers; ++player) {
        nameLabel(player)->setVisible(player <= count);
        scoreLabel(player)->setVisible(player <= count);
    }
}

// The cues tell a right or wrong answer by ear; the player's score row tells
// it by eye for a second (after a wrong answer's box is closed), for players
// without sound. The property is for tests and style sheets alike.
void ScoreRows::showAnswerSign(int player, bool correct)
{
    clearAnswerSign();
    const QColor colour = correct ? QColor(170, 230, 170) : QColor(245, 175, 175);
    for (QLabel *label : {nameLabel(player), scoreLabel(player)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colour);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setProperty("answerSign", correct ? QStringLiteral("right") : QStringLiteral("wrong"));
    }
    m_signTimer.start();
}

void ScoreRows::clearAnswerSign()
{
    for (int player = 1; player <= MaxPlayers; ++player) {
        for (QLabel *label : {nameLabel(player), scoreLabel(player)}) {
            label->setAutoFillBackground(false);
            label->setProperty("answerSign", QString());
        }
    }
}

void ScoreRows::stopAnswerSign()
{
    m_signTimer.stop();
    clearAnswerSign();
}
