// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
