// SPDX-License-Identifier: GPL-3.0-or-later
#include "judging.h"

#include <stdexcept>

// Holds the rules for one answer: where the answers stand, whether the pick is right, what it
// scores, whose turn follows and what becomes of the category.
std::array<int, 4> AnswerPlacement(int correctEntry)
{
    std::array<int, 4> positions{};
    int wrongPosition = 2;
    // With correctEntry 2 the result is {2, 3, 1, 4}: the wrong positions keep their order around
    // the correct one.
    for (int entry = 0; entry < 4; ++entry)
        positions[entry] = entry == correctEntry ? 1 : wrongPosition++;
    return positions;
}

bool IsCorrectAnswer(const QString &chosen, const QString &correct)
{
    return chosen == correct;
}

int NextPlayer(int current, GameMode mode, int playerCount)
{
    if (mode == GameMode::SinglePlayer || playerCount < 2)
        return current;
    // With three players, 1 goes to 2, 2 to 3, and 3 % 3 + 1 back to 1.
    return current % playerCount + 1;
}

void RecordAnswer(GameSession &session, bool correct)
{
    const int player = session.currentPlayer;
    session.answeredCount[player] += 1;
    if (correct) {
        session.score[player] += 2;
        session.correctCount[player] += 1;
    } else {
        session.score[player] -= 1;
        // Only a wrong answer passes the turn.
        session.currentPlayer = NextPlayer(player, session.mode, session.playerCount);
    }
}

SlotOutcome AdvanceOrRetire(GameSession &session, int slot, int slotsInPlay)
{
    if (slot < 0 || slot >= slotsInPlay || slotsInPlay > SlotCount)
        throw std::out_of_range("no category in play at this place");
    CategorySlot &chosen = session.slots[slot];
    if (chosen.questionCursor < session.questionsPerCategory) {
        chosen.questionCursor += 1;
        return SlotOutcome::Advanced;
    }
    // Closes the gap: retiring slot 1 of 4 moves 2 to 1 and 3 to 2. Slot 3 keeps its old content,
    // so the caller must count one slot fewer afterwards.
    for (int i = slot; i < slotsInPlay - 1; ++i)
        session.slots[i] = session.slots[i + 1];
    return SlotOutcome::Retired;
}
