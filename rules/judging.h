// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QString>

#include <array>

// The field positions shown in the four answer entries when the correct
// answer (position 1) is placed at entry `correctEntry` (0..3): the wrong
// answers, positions 2..4, fill the other entries in their table order.
std::array<int, 4> AnswerPlacement(int correctEntry);

// An answer is correct when its text equals the correct answer's exactly:
// byte for byte, case-sensitive, nothing trimmed.
bool IsCorrectAnswer(const QString &chosen, const QString &correct);

// The player whose turn it is after `current` answered wrongly: players take
// turns 1, 2, .., PlayerCount, 1, ..; a single player keeps the turn.
int NextPlayer(int current, GameMode mode, int playerCount);

// Counts one judged answer of the current player: +2 and the same player
// goes on when correct, -1 and the turn passes when wrong.
void RecordAnswer(GameSession &session, bool correct);

enum class SlotOutcome { Advanced, Retired };

// After a question of slot `slot` was answered: moves the slot on to its next
// question, or, after its last one, retires it. Retiring moves the slots
// behind it forward one place, each with its own list and cursor, within the
// `slotsInPlay` slots that the board still lists.
SlotOutcome AdvanceOrRetire(GameSession &session, int slot, int slotsInPlay);
