// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"
#include "gamesession.h"
#include "tablelocations.h"

#include <QBitArray>
#include <QList>
#include <QStringList>

class AskedMemory;
class QuestionStore;
class QuizRandom;

// A category whose table holds fewer questions than a game asks of it.
struct TableShortfall
{
    Category category = Category::ArtsLiterature;
    int recordCount = 0;
    QString path; // the table's file
    TableOrigin origin = TableOrigin::Game;
};

// The categories among `categories` whose tables hold fewer than `needed`
// records. A draw from such a table could never find enough different
// questions, so the set-up checks this before a game starts.
QList<TableShortfall> FindShortTables(QuestionStore &store, const QList<Category> &categories, int needed);

// Picks questionsPerCategory different records at random from the table of
// each of `categories` (slot i gets categories[i]) and stores their numbers.
// Resets every cursor to 1 and every answer counter to 0 first; leaves the
// store's table closed. Each table must hold enough records (see
// FindShortTables); a table that cannot be read raises StoreError. With a
// memory, records presented in earlier games are taken only when too few
// others are left; then the slot's memory starts over.
void DrawQuestionNumbers(GameSession &session, const QList<Category> &categories, QuestionStore &store,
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
