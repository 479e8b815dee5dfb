// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QList>
#include <QString>

// Reads every record of the question table at `path` the way the game reads
// it: read-only, records in rowid order, the question from the field named
// "Question" and the answers from field positions 1..4. A NULL field, which
// the game cannot show, reads as an empty text. Throws SourceError naming
// the file when the table cannot be opened or read.
QList<QuestionRecord> ReadQuestionTable(const QString &path);
