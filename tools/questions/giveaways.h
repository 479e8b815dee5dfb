// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "languagewords.h"
#include "questionsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// A question as repeats are compared: its words as `language` folds them,
// without the small ones, so letter case, punctuation, small words and (in
// every language but English) accents make no difference.
QString QuestionKey(const QString &question, CheckLanguage language);

// What may give a record's answer away, each at the field it concerns: a
// content word of the question that the correct answer holds and no wrong
// answer does, and a wrong answer that holds the correct one as whole words,
// or is held in it ("Delhi" beside "New Delhi"). `index` is the record's
// place in its file, as CheckProblem counts it. Words are compared as
// `language` folds them.
QList<CheckProblem> RecordWarnings(const QuestionRecord &record, int index, CheckLanguage language);
