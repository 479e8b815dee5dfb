// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "askwrighterror.h"

#include <QList>
#include <QString>

#include <array>

// One question with its correct answer and three wrong ones, and the line of
// its input where it starts (0 when it did not come from a file). Records
// read from a question source also know the line of each of their five
// fields, in the order question, answer, wrong answers, since comment lines
// may come between them.
struct QuestionRecord
{
    QString question;
    QString answer;
    std::array<QString, 3> wrong;
    int line = 0;
    std::array<int, 5> fieldLines = {};
};

// Bad input, with a message that names the file and the line.
class SourceError : public AskwrightError
{
public:
    using AskwrightError::AskwrightError;
};

// The whole text of a UTF-8 file; anything else raises SourceError naming it.
QString ReadUtf8File(const QString &path);

// Sets field `field` of a record: 0 the question, 1 the answer, 2..4 the
// wrong answers.
void SetQuestionField(QuestionRecord &record, int field, const QString &text);

// Reads a question source: records of five lines ("Q: ", "A: " and three
// "W: ") separated by blank lines, "#" starting a comment line.
QList<QuestionRecord> ReadQuestionSource(const QString &path);
QList<QuestionRecord> ParseQuestionSource(const QString &text, const QString &fileName);

// The text of a question source holding `records`. A text with a line break
// cannot be written as one line and raises SourceError naming `fileName`.
QString FormatQuestionSource(const QList<QuestionRecord> &records, const QString &fileName);
// Writes a question source at `path` through a temporary file that replaces
// it only when complete. Throws SourceError on failure.
void WriteQuestionSource(const QString &path, const QList<QuestionRecord> &records);
