// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionfile.h"

#include <QString>
#include <QStringList>

// A multiple-choice question as quiz programs' files hold it: its text, the
// right answer and any number of wrong ones, and the line it starts on.
struct ChoiceQuestion
{
    QString text;
    QString right;
    QStringList wrong;
    int line = 0;
};

// Adds `question` to `read` as a record when the board can ask it: four
// answers, the right one and three wrong, each text within the table's
// limits. A question with more wrong answers is kept only when dropping the
// empty ones and the repeats leaves exactly three (and a note says so). Any
// other question is left out with the reason; a text is never cut short.
// Line breaks in the texts become spaces, surrounding spaces go.
void KeepChoiceQuestion(ReadQuestions &read, const ChoiceQuestion &question);

// The last part of a category path ("$course$/top/History" -> "History").
QString LastCategoryPart(const QString &path);
// Sets `read`'s category to the one a file names, the first if it names
// several (and then a note names the others).
void NameCategory(ReadQuestions &read, const QString &category);
