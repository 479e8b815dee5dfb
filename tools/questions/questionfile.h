// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// A row or question of a teacher's file that is left out, and why.
struct LeftOutRow { int line = 0; QString reason; };
// What a reader made of a file: the questions it uses, the rows it leaves out with their reasons, and notes on how
// it read the file ("columns: Question = \"Frage\", Answer = \"Correct answer\", ..."; "category: History").
struct ReadQuestions {
    QString format;                 // "CSV", "GIFT", "Aiken", "Moodle XML", ...
    QList<QuestionRecord> records;  // each with the line (or row) it starts on
    QList<LeftOutRow> leftOut;
    QStringList notes;
    QString category;               // the category the file names (a GIFT $CATEGORY, a Moodle category), if any
};
