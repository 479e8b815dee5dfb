// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <stdexcept>

// One question with its correct answer and three wrong ones, and the line of
// its source where it starts (0 when it did not come from a source file).
struct QuestionRecord
{
    QString question;
    QString answer;
    std::array<QString, 3> wrong;
    int line = 0;
};

// Bad input, with a message that names the file and the line.
class SourceError : public std::runtime_error
{
public:
    explicit SourceError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

// Reads a question source: records of five lines ("Q: ", "A: " and three
// "W: ") separated by blank lines, "#" starting a comment line.
QList<QuestionRecord> ReadQuestionSource(const QString &path);
QList<QuestionRecord> ParseQuestionSource(const QString &text, const QString &fileName);
