// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline.h"
#include "questionfile.h"
#include "questionsource.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// A file written, and how many questions it holds.
struct WrittenFile
{
    QString path;
    int questions = 0;
};

// What an import took and what it left out.
struct ImportSummary
{
    QList<WrittenFile> written; // in our categories' order
    int notMultipleChoice = 0; // not multiple choice with three wrong answers
    int otherCategory = 0; // mapped to another category than the chosen one
    QMap<QString, int> unmapped; // Open Trivia DB categories left out -> questions
    QList<LeftOutRow> leftOutRows; // questions of a GIFT, Aiken or Moodle XML file left out
    QStringList notes; // how such a file was read
};

// The questions of an Open Trivia DB answer filed under our categories.
struct TriviaSelection
{
    QMap<QString, QList<QuestionRecord>> byCategory; // our name -> its questions, cleaned
    QList<QuestionRecord> all; // the same questions in the answer's order
    ImportSummary summary; // with nothing written yet
};

// Reads the Open Trivia DB answer at `input` and files its questions under
// our categories through `mapping` (see MapTriviaCategory), keeping only
// `category` unless it is empty. Throws SourceError when the file is bad, or
// holds no question and says why.
TriviaSelection SelectTriviaQuestions(const QString &input, const QHash<QString, QString> &mapping,
                                      const QString &category);

// A text as the board shows it best: line breaks (from a spreadsheet cell)
// become single spaces, and surrounding spaces go.
QString CleanImportedText(const QString &text);
// A record with each of its texts cleaned so.
QuestionRecord CleanImportedRecord(QuestionRecord record);

// Reads `options.input`, keeps the questions chosen and writes them to
// `options.output`: one file, or into a folder one table per category.
// Nothing is written when the input is bad or holds no question to keep.
// Throws SourceError naming the file at fault.
ImportSummary ImportQuestions(const ImportOptions &options);

// The summary as lines to show the user.
QStringList SummaryLines(const ImportSummary &summary, const ImportOptions &options);
// Its lines about the questions left out of `input`, where only `category`
// was kept unless it is empty.
QStringList LeftOutLines(const ImportSummary &summary, const QString &input, const QString &category);

// "1 question", "2 questions".
QString QuestionCount(int count);

// Writes a question table (.db) or question source (.txt), as the name of
// `path` tells; either replaces `path` only when complete.
void WriteQuestionFile(const QString &path, const QList<QuestionRecord> &records);

// Writes the question table at `table` as a CSV file at `csv`.
void ExportQuestionTable(const QString &table, const QString &csv);
