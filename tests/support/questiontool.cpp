// SPDX-License-Identifier: GPL-3.0-or-later
#include "questiontool.h"

#include <QProcess>
#include <QTest>

QStringList flat(const QList<QuestionRecord> &records)
{
    QStringList lines;
    for (const QuestionRecord &record : records)
        lines.append(QStringList{record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]}
                         .join(QLatin1Char('|')));
    return lines;
}

QStringList questionsOf(const QList<QuestionRecord> &records)
{
    QStringList questions;
    for (const QuestionRecord &record : records)
        questions.append(record.question);
    return questions;
}


QByteArray sourceRecord(const QByteArray &question, const QByteArray &answer, const QByteArray &wrong1,
                        const QByteArray &wrong2, const QByteArray &wrong3)
{
    return "Q: " + question + "\nA: " + answer + "\nW: " + wrong1 + "\nW: " + wrong2 + "\nW: " + wrong3 + "\n";
}

const QByteArray NileRecord = sourceRecord("Which river flows through the Nile valley?", "Nile", "Amazon", "Danube",
                                           "Thames");

// A question source with one fault of each kind the check knows; a comment
// inside the fifth record moves its later lines down by one.
const QByteArray BrokenSource = "# One fault of each kind\n"                         // 1
                                "Q: What is the capital of France?\n"                 // 2
                                "A: Paris\n"                                          // 3
                                "W: Paris\n"                                          // 4 same as correct
                                "W: Lyon\n"                                           // 5
                                "W: Nice\n"                                           // 6
                                "\n"                                                  // 7
                                "Q: Which is the largest ocean?\n"                    // 8
                                "A: Pacific\n"                                        // 9
                                "W: Atlantic\n"                                       // 10
                                "W: Indian\n"                                         // 11
                                "W: atlantic \n"                                      // 12 looks like wrong 1
                                "\n"                                                  // 13
                                "Q: \n"                                               // 14 empty
                                "A: Four\n"                                           // 15
                                "W: Three\n"                                          // 16
                                "W: Five\n"                                           // 17
                                "W: Three\n"                                          // 18 same as wrong 1
                                "\n"                                                  // 19
                                "Q: " + QByteArray(151, 'q') + "\n"                   // 20 too long
                                "A: " + QByteArray(51, 'a') + "\n"                    // 21 too long
                                "W: Short\n"                                          // 22
                                "W: Shorter\n"                                        // 23
                                "W: Shortest\n"                                       // 24
                                "\n"                                                  // 25
                                "Q: Which planet is called the red one?\n"            // 26
                                "# a comment inside a record\n"                       // 27
                                "A: Mars\n"                                           // 28
                                "W: Venus\n"                                          // 29
                                "W: MARS\n"                                           // 30 looks like correct
                                "W: Earth\n"                                          // 31
                                "\n"                                                  // 32
                                "Q:  what is the capital of france?\n"                // 33 repeats line 2
                                "A: Paris\n"
                                "W: Rome\n"
                                "W: Madrid\n"
                                "W: Berlin\n";

const QByteArray TriviaJson = R"({
  "response_code": 0,
  "results": [
    {"type": "multiple", "difficulty": "easy", "category": "Science &amp; Nature",
     "question": "Which gas do green plants take in to make sugar?",
     "correct_answer": "Carbon dioxide", "incorrect_answers": ["Oxygen", "Nitrogen", "Helium"]},
    {"type": "boolean", "difficulty": "easy", "category": "History",
     "question": "The Great Fire of London was in 1666.",
     "correct_answer": "True", "incorrect_answers": ["False"]},
    {"type": "multiple", "difficulty": "hard", "category": "Entertainment: Books",
     "question": "Who wrote &quot;Don Quixote&quot;?",
     "correct_answer": "Miguel de Cervantes",
     "incorrect_answers": ["Lope de Vega", "Federico Garc&iacute;a Lorca", "Benito P&eacute;rez Gald&oacute;s"]},
    {"type": "multiple", "difficulty": "easy", "category": "General Knowledge",
     "question": "What does &#039;www&#039; stand for in a web address?",
     "correct_answer": "World Wide Web", "incorrect_answers": ["Web Wide World", "Wide World Web", "World Web Wide"]},
    {"type": "multiple", "difficulty": "medium", "category": "History",
     "question": "Which empire built Machu Picchu?",
     "correct_answer": "Inca", "incorrect_answers": ["Aztec", "Maya"]},
    {"type": "multiple", "difficulty": "medium", "category": "History",
     "question": "In which year did the Berlin Wall fall?",
     "correct_answer": "1989", "incorrect_answers": ["1991", "1987", "1985"]}
  ]
})";

const QString GasQuestion = QStringLiteral("Which gas do green plants take in to make sugar?");
const QString QuixoteQuestion = QStringLiteral("Who wrote \"Don Quixote\"?");
const QString WebQuestion = QStringLiteral("What does 'www' stand for in a web address?");
const QString WallQuestion = QStringLiteral("In which year did the Berlin Wall fall?");

QuestionToolTest::ToolRun QuestionToolTest::runTool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home")));
    tool.setProcessEnvironment(environment);
    tool.start(m_tool, arguments);
    ToolRun run;
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    return run;
}
