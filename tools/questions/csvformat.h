// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionsource.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The header line that every question CSV file starts with.
inline constexpr char QuestionCsvHeader[] = "Question,Answer,Wrong1,Wrong2,Wrong3";

// Reads question records from CSV text (RFC 4180) as spreadsheets write it:
// the header line, then one record of five fields per line. The fields are
// separated by commas, semicolons or tabs, whichever the header line uses;
// the header's names may be in any letter case and have spaces around them.
// Fields may be quoted; a quoted field may hold separators, doubled quotes
// and line breaks. Lines end in CRLF or LF, and empty lines are skipped.
// Each record's `line` is the line where it starts. Throws SourceError
// naming `fileName` and the line where the bad record starts.
QList<QuestionRecord> ParseQuestionCsv(const QString &text, const QString &fileName);

// The text of a spreadsheet's file: UTF-8, with or without a byte order
// mark, or UTF-16 (either byte order) after one. Anything else, such as a
// legacy 8-bit encoding, raises SourceError naming `fileName`, with a hint
// on saving the file as UTF-8.
QString DecodeSpreadsheetText(const QByteArray &bytes, const QString &fileName);
// Reads a CSV file in any of those encodings.
QList<QuestionRecord> ReadQuestionCsv(const QString &path);

// The header and `records` as CSV: CRLF line ends, and quotes only around
// fields that need them (commas, quotes, line breaks, surrounding spaces).
QString FormatQuestionCsv(const QList<QuestionRecord> &records);
// Writes `records` as a CSV file in UTF-8 with a byte order mark, by which
// spreadsheets tell UTF-8 from older encodings, through a temporary file that
// replaces `path` only when complete. Throws SourceError on failure.
void WriteQuestionCsv(const QString &path, const QList<QuestionRecord> &records);
