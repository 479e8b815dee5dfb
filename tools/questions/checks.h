// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"
#include "questionsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// The longest texts the board has room for, in characters.
inline constexpr int MaxQuestionLength = 150;
inline constexpr int MaxAnswerLength = 50;

// How problems name the place of a record: sources by the line of the field
// at fault, tables by the record's number (from 1, in rowid order).
enum class RecordNumbering { SourceLines, TableRecords };

// One fault found by the check: in records[record] at `field` (0 the
// question, 1 the correct answer, 2..4 the wrong answers), or in the whole
// file when `record` is -1.
struct CheckProblem
{
    int record = -1;
    int field = 0;
    QString message;
};

// Finds every fault of `records` that would spoil a game: too few records
// for a full game, empty fields, wrong answers that equal the correct one or
// each other (exactly, or as players would see them: ignoring letter case
// and surrounding spaces), texts too long for the board and questions asked
// twice. File-wide faults come first, then the records' in their order.
// `requiredRecords` is the fewest records that are no fault: enough for a
// full game by default; a class's own table may hold fewer.
QList<CheckProblem> CheckRecords(const QList<QuestionRecord> &records, RecordNumbering numbering,
                                 int requiredRecords = MaxQuestionsPerCategory);

// True when players would take two answers for the same: they differ only
// in letter case or surrounding spaces.
bool AnswersLookTheSame(const QString &one, const QString &other);

// `problem` as one printable line: "FILE:LINE: message" for a source,
// "FILE: record N: message" for a table, "FILE: message" for the whole file.
QString ProblemLine(const QString &path, const QList<QuestionRecord> &records, const CheckProblem &problem,
                    RecordNumbering numbering);

// Why `count` records are too few when `required` are needed.
QString TooFewRecordsMessage(int count, int required);
