// SPDX-License-Identifier: GPL-3.0-or-later
// What the question tool's tests share: a fresh folder per test case, runs of
// the built tool that keep the player's tables inside that folder, and the
// records and files several of the tests read.
#pragma once

#include "questionsource.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Records as "question|answer|wrong1|wrong2|wrong3", comparable with QCOMPARE.
QStringList flat(const QList<QuestionRecord> &records);
QStringList questionsOf(const QList<QuestionRecord> &records);

// One record of a question source.
QByteArray sourceRecord(const QByteArray &question, const QByteArray &answer, const QByteArray &wrong1,
                        const QByteArray &wrong2, const QByteArray &wrong3);

// A record whose question gives its answer away.
extern const QByteArray NileRecord;

// A question source with one fault of each kind the check knows.
extern const QByteArray BrokenSource;

// An Open Trivia DB answer: four multiple-choice questions the tool takes, a
// true/false one and one with only two wrong answers.
extern const QByteArray TriviaJson;
extern const QString GasQuestion;
extern const QString QuixoteQuestion;
extern const QString WebQuestion;
extern const QString WallQuestion;

// The base of the question tool's test classes. Each test case gets its own
// folder from the test's init(); the tests that run the tool pass the built
// askwright-questions, which only their executables know (through
// ASKWRIGHT_QUESTIONS_TOOL).
class QuestionToolTest : public QObject
{
protected:
    struct ToolRun
    {
        int exitCode = -1;
        QString output; // standard output, then standard error
    };

    explicit QuestionToolTest(const QString &tool = QString()) : m_tool(tool) {}

    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The user's question folder of the tool runs: inside the test's folder.
    QString userFolder() const { return path(QStringLiteral("home/askwright/questions")); }
    ToolRun runTool(const QStringList &arguments) const;

    std::unique_ptr<QTemporaryDir> m_dir;

private:
    QString m_tool;
};
