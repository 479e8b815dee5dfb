// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesession.h"

#include <QCoreApplication>

#include <algorithm>

// Supplies a session's starting values and turns numbers into text and back. Names are filled from
// index 1, since players count from 1.
PerPlayer<QString> GameSession::defaultNames()
{
    PerPlayer<QString> names;
    for (int player = 1; player <= MaxPlayers; ++player)
        names[player] = PlayerLabel(player);
    return names;
}

void ResetGameSession(GameSession &session)
{
    session.score.fill(0);
    // Cursors and answer counts stay as they are here; DrawQuestionNumbers resets those.
    for (CategorySlot &slot : session.slots)
        slot.questionNumbers.clear();
    session.currentPlayer = 1;
}

QString PlayerLabel(int player)
{
    return QCoreApplication::translate("GameSession", "Player %1").arg(player);
}

QString ScoreText(int score)
{
    return QString::number(score);
}

int QuestionsPerCategoryFromText(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const qlonglong number = trimmed.toLongLong(&isNumber);
    // The conversion fails on overflow as well as on non-numbers. Empty text needs its own test,
    // as all_of is true for an empty range; it gives the minimum.
    if (!isNumber) {
        // Digits too many for any integer still make a number above 35.
        const bool hugeNumber = !trimmed.isEmpty()
                                && std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isDigit(); });
        return hugeNumber ? MaxQuestionsPerCategory : MinQuestionsPerCategory;
    }
    // Zero and negative numbers end up at the minimum.
    return int(std::clamp<qlonglong>(number, MinQuestionsPerCategory, MaxQuestionsPerCategory));
}
