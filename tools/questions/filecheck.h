// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checks.h"
#include "languagewords.h"
#include "questionsource.h"

#include <QList>
#include <QString>
#include <QStringList>

// True for the files the check reads: question tables (.db) and question
// sources (.txt).
bool IsCheckableFile(const QString &path);

// The records of one file as the check sees them.
struct QuestionFile
{
    QString path;
    RecordNumbering numbering = RecordNumbering::SourceLines;
    QList<QuestionRecord> records;
    QString readError; // a printable line when the file cannot be read at all
};

// Reads a question table (.db) or source (.txt); never throws.
QuestionFile ReadQuestionFile(const QString &path);

// What the check found in one file, as printable lines. Problems spoil a
// game; warnings point at records that may give their answer away or ask
// what another record asks, and are each marked "warning:".
struct FileCheck
{
    QString path;
    int recordCount = 0;
    QStringList problems;
    QStringList warnings;
};

struct CheckResult
{
    QList<FileCheck> files; // in the order given
    QStringList allowListProblems; // entries of an allow-list that cannot be read
    int allowed = 0; // warnings left out because an allow-list names their record
    int problemCount() const;
    int warningCount() const;
};

// Checks `files` together: each one's problems and warnings, and questions
// asked again anywhere among them (letter case, punctuation and small words
// ignored, and accents in every language but English). A question asked
// twice within one file is already a problem there. Warnings of a record
// that the allow-list beside its file names are left out and counted.
// `requiredRecords` as for CheckRecords; the warnings compare words as
// `language`, the language the questions are written in, folds them.
CheckResult CheckQuestionFiles(const QList<QuestionFile> &files, int requiredRecords = MaxQuestionsPerCategory,
                               CheckLanguage language = CheckLanguage::English);

// Reads and checks one question table or source. A file that cannot be read
// at all is one problem.
FileCheck CheckQuestionFile(const QString &path);
