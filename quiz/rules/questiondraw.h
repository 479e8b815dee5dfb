// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QList>
#include <QStringList>

class QuestionTable;
class QuizRandom;

// A category whose table holds fewer questions than a game asks of it.
struct TableShortfall
{
    QString caption;
    int recordCount = 0;
};

// The categories among `captions` whose tables hold fewer than `needed`
// records. A draw from such a table could never find enough different
// questions, so the set-up checks this before a game starts.
QList<TableShortfall> FindShortTables(QuestionTable &table, const QStringList &captions, int needed);

// Picks QuestionsPerCategory different records at random from the table of
// each category in `captions` (slot i gets captions[i]) and stores their
// numbers as decimal text. Resets every cursor to 1 and every answer counter
// to 0 first; leaves the table closed. Each table must hold enough records
// (see FindShortTables); a table that cannot be read raises StoreError.
void DrawQuestionNumbers(GameSession &session, const QStringList &captions, QuestionTable &table,
                         QuizRandom &random);
