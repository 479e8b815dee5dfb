// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The header line that every question CSV file starts with.
inline constexpr char QuestionCsvHeader[] = "Question,Answer,Wrong1,Wrong2,Wrong3";

// Reads question records from CSV text (RFC 4180): the header line, then one
// record of five fields per line. Fields may be quoted; a quoted field may
// hold commas, doubled quotes and line breaks. Lines end in CRLF or LF, and
// empty lines are skipped. Each record's `line` is the line where it starts.
// Throws SourceError naming `fileName` and the line where the bad record
// starts.
QList<QuestionRecord> ParseQuestionCsv(const QString &text, const QString &fileName);
// Reads a UTF-8 CSV file (a leading byte order mark is allowed).
QList<QuestionRecord> ReadQuestionCsv(const QString &path);

// The header and `records` as CSV: CRLF line ends, and quotes only around
// fields that need them (commas, quotes, line breaks, surrounding spaces).
QString FormatQuestionCsv(const QList<QuestionRecord> &records);
// Writes `records` as a CSV file in UTF-8 with a byte order mark, by which
// spreadsheets tell UTF-8 from older encodings, through a temporary file that
// replaces `path` only when complete. Throws SourceError on failure.
void WriteQuestionCsv(const QString &path, const QList<QuestionRecord> &records);
