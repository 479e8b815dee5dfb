// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "questionfile.h"

#include <QByteArray>
#include <QString>

enum class QuestionFileFormat {
    Unknown,
    Table, // the game's own SQLite table (.db)
    Source, // the game's own text format: Q:, A: and three W: lines
    Csv, // CSV or TSV from a spreadsheet, "Unicode text" too
    OpenTrivia, // an Open Trivia DB answer (JSON)
    Gift,
    Aiken,
    MoodleXml,
};

// The format of a question file, told from what it holds: teachers' files
// often carry the wrong extension (a GIFT or Aiken file saved as .txt, a
// spreadsheet's "Unicode text" as .txt), so the extension of `fileName`
// only decides when the content tells nothing.
QuestionFileFormat DetectQuestionFileFormat(const QByteArray &bytes, const QString &fileName);
// Reads the file at `path` and tells its format so.
QuestionFileFormat DetectQuestionFileFormatOf(const QString &path);

// "GIFT", "Moodle XML", ... for messages.
QString QuestionFileFormatName(QuestionFileFormat format);

// Reads the GIFT, Aiken or Moodle XML file at `path`: UTF-8 with or without
// a byte order mark, or UTF-16 after one. Throws SourceError naming `path`
// when it cannot be read or decoded, or is no file of that format at all.
ReadQuestions ReadQuizFile(const QString &path, QuestionFileFormat format);
