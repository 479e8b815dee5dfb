// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "categorynames.h"
#include "questionsource.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// A question of an Open Trivia DB answer, its texts decoded, with the
// category it is filed under there.
struct TriviaItem
{
    QString category;
    QuestionRecord record;
};

struct TriviaAnswer
{
    QList<TriviaItem> items; // the multiple-choice questions, in their order
    int skipped = 0; // the other questions: true/false, or not three wrong answers
    int responseCode = 0; // the API's "response_code": 0 when it found questions
};

// Reads the JSON answer of the Open Trivia DB API: an object whose "results"
// list holds objects with "category", "type", "question", "correct_answer"
// and "incorrect_answers". Only questions of type "multiple" with exactly
// three incorrect answers are taken. HTML character references in the texts
// and categories are decoded. Throws SourceError naming `fileName`, and the
// line for a JSON syntax error.
TriviaAnswer ParseOpenTriviaAnswer(const QByteArray &json, const QString &fileName);
TriviaAnswer ReadOpenTriviaAnswer(const QString &path);

// Our category (as OurCategoryName gives it) for an Open Trivia DB category:
// from `overrides` (Open Trivia DB name -> our name, an empty name leaving
// the category out) when it names the category, else from the built-in
// table; empty for a category left out. Names are matched regardless of
// letter case.
QString MapTriviaCategory(const QString &triviaCategory, const QHash<QString, QString> &overrides = {});
