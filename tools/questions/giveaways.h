// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "questionsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// The words of `text`, case-folded: runs of letters and digits, so that
// punctuation, apostrophes and hyphens separate words.
QStringList WordsOf(const QString &text);

// `word` (case-folded) without one simple ending (-s, -es, -ed, -ing) and a
// final -e, so that "race", "races", "raced" and "racing" compare alike.
QString WordStem(const QString &word);

// True for the small words nearly every question uses ("the", "of",
// "which", "is" ...) and for single letters: sharing one gives nothing away.
bool IsSmallWord(const QString &word);

// A question as repeats are compared: its words without the small ones, so
// letter case, punctuation and small words make no difference.
QString QuestionKey(const QString &question);

// What may give a record's answer away, each at the field it concerns: a
// content word of the question that the correct answer holds and no wrong
// answer does, and a wrong answer that holds the correct one as whole words,
// or is held in it ("Delhi" beside "New Delhi"). `index` is the record's
// place in its file, as CheckProblem counts it.
QList<CheckProblem> RecordWarnings(const QuestionRecord &record, int index);
