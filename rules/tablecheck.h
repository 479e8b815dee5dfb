// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tablelocations.h"

#include <QList>
#include <QString>
#include <QStringList>

class QuestionTable;

// The outcome of the start-up check of the seven question tables.
struct TableCheckResult
{
    bool passed = false;
    QStringList tried; // the tables opened (or attempted), in order
};

// Opens and closes each question table in the start-up order and stops at
// the first that cannot be opened: the game cannot run without all of them.
TableCheckResult CheckQuestionTables(QuestionTable &table);

// A player's table the game will not use, and why (in a sentence).
struct RefusedTable
{
    QString path;
    QString reason;
};

// Tries every table that replaces one of the game's own: a table that cannot
// be opened or holds fewer questions than any game asks is refused, so its
// category falls back to the next place in line. Returns the refused ones.
QList<RefusedTable> RefuseUnplayableTables(TableLocations &locations);
