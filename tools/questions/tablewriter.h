// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QList>
#include <QString>

// Writes `records` as a question table at `path`: one SQLite table
// `questions` (Question, Answer, Wrong1, Wrong2, Wrong3) with rowids 1..N in
// the records' order. The table is written beside its target under a
// temporary name and renamed over it only when complete, so a failed run
// never leaves a half-written table. Throws SourceError on failure.
void WriteQuestionTable(const QString &path, const QList<QuestionRecord> &records);
