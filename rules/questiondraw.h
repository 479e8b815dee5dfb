// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"
#include "tablelocations.h"

#include <QBitArray>
#include <QList>
#include <QStringList>

class AskedMemory;
class QuestionTable;
class QuizRandom;

// A category whose table holds fewer questions than a game asks of it.
struct TableShortfall
{
    QString caption;
    int recordCount = 0;
    QString path; // the table's file
    TableOrigin origin = TableOrigin::Game;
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
// With a memory, records presented in earlier games are taken only when too
// few others are left; then the slot's memory starts over.
void DrawQuestionNumbers(GameSession &session, const QStringList &captions, QuestionTable &table,
                         QuizRandom &random, AskedMemory *memory = nullptr);

// The draw of one category: `count` different record numbers from
// 1..recordCount, those not `presented` (bit n-1 for record n; empty for
// none) first. startsOver is set when too few were left unpresented.
struct CategoryDraw
{
    QList<int> numbers;
    bool startsOver = false;
};
CategoryDraw DrawCategory(int count, int recordCount, const QBitArray &presented, QuizRandom &random);
