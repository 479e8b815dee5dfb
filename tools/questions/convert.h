// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandline.h"
#include "questionsource.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What an import took and what it left out.
struct ImportSummary
{
    int written = 0;
    int notMultipleChoice = 0; // not multiple choice with three wrong answers
    int otherCategory = 0; // mapped to another category than the chosen one
    QMap<QString, int> unmapped; // Open Trivia DB categories left out -> questions
};

// A text as the board shows it best: line breaks (from a spreadsheet cell)
// become single spaces, and surrounding spaces go.
QString CleanImportedText(const QString &text);

// Reads `options.input`, keeps the questions chosen and writes them to
// `options.output`. Nothing is written when the input is bad or holds no
// question to keep. Throws SourceError naming the file at fault.
ImportSummary ImportQuestions(const ImportOptions &options);

// The summary as lines to show the user.
QStringList SummaryLines(const ImportSummary &summary, const ImportOptions &options);

// Writes a question table (.db) or question source (.txt), as the name of
// `path` tells; either replaces `path` only when complete.
void WriteQuestionFile(const QString &path, const QList<QuestionRecord> &records);

// Writes the question table at `table` as a CSV file at `csv`.
void ExportQuestionTable(const QString &table, const QString &csv);
