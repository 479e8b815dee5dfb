// SPDX-License-Identifier: GPL-3.0-or-later
// The built question tool's commands as a shell runs them: what each prints
// and the exit code it ends with.
#include "fixtures.h"
#include "questiontool.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestQuestionToolCommandLine : public QuestionToolTest
{
    Q_OBJECT

public:
    TestQuestionToolCommandLine() : QuestionToolTest(QStringLiteral(ASKWRIGHT_QUESTIONS_TOOL)) {}

private Q_SLOTS:
    void init();

    void toolExitCodes_data();
    void toolExitCodes();
};

void TestQuestionToolCommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionToolCommandLine::toolExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a line the tool prints on stdout or stderr
    QTest::newRow("no command") << QStringList() << 2 << "usage: askwright-questions build SOURCE-FOLDER TABLE-FOLDER";
    QTest::newRow("check passes") << QStringList{"check", "@/Good.txt"} << 0 << "@/Good.txt: 35 records, no problems";
    QTest::newRow("check finds problems") << QStringList{"check", "@/Good.txt", "@/Broken.txt"} << 1
                                          << "@/Broken.txt:14: the question is empty";
    QTest::newRow("check warns") << QStringList{"check", "@/Warned.txt"} << 0 << "1 warning";
    QTest::newRow("check --strict fails on warnings")
        << QStringList{"check", "--strict", "@/Warned.txt"} << 1
        << "@/Warned.txt:2: warning: the question's word \"Nile\" is in the correct answer and in no wrong answer, "
           "which gives the answer away";
    QTest::newRow("check --strict passes allowed records")
        << QStringList{"check", "--strict", "@/allowed/Warned.txt"} << 0
        << "0 warnings, 1 more allowed by allowed-warnings.txt";
    QTest::newRow("check without files") << QStringList{"check"} << 2
                                         << "       askwright-questions check [--strict] [--language CODE] FILE...";
    QTest::newRow("check of a CSV file") << QStringList{"check", "@/bad.csv"} << 2
                                         << "askwright-questions: @/bad.csv: check reads question tables (.db) and "
                                            "sources (.txt) only";
    QTest::newRow("import") << QStringList{"import", "--from", "csv", "@/good.csv", "--to", "@/New.db"} << 0
                            << "@/New.db: 1 question written";
    QTest::newRow("import of bad CSV") << QStringList{"import", "--from", "csv", "@/bad.csv", "--to", "@/New.db"} << 1
                                       << "@/bad.csv:2: a quoted field is never closed (a closing \" is missing)";
    QTest::newRow("import to CSV") << QStringList{"import", "--from", "csv", "@/good.csv", "--to", "@/New.csv"} << 2
                                   << "askwright-questions: @/New.csv: the output must be a question table (.db) or "
                                      "source (.txt), or a folder for one table per category";
    QTest::newRow("install without a category") << QStringList{"install", "@/Good.txt"} << 2
                                                << "askwright-questions: install needs --category NAME: the category "
                                                   "@/Good.txt fills";
    QTest::newRow("uninstall of an unknown category")
        << QStringList{"uninstall", "--category", "Cooking"} << 2
        << "askwright-questions: --category: \"Cooking\" is not one of our categories (Arts & Literature, "
           "Entertainment, Geography, History, Music, Science, Sports)";
    QTest::newRow("export of a missing table") << QStringList{"export", "@/Missing.db", "@/out.csv"} << 1
                                               << "@/Missing.db: no such file";
}

void TestQuestionToolCommandLine::toolExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    WriteQuestionSource(path(QStringLiteral("Good.txt")), MarkedQuestions(35));
    WriteFile(path(QStringLiteral("Broken.txt")), BrokenSource);
    const QList<QuestionRecord> warned = ParseQuestionSource(QString::fromUtf8(NileRecord), QString())
                                         + MarkedQuestions(35);
    WriteQuestionSource(path(QStringLiteral("Warned.txt")), warned);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("allowed")));
    WriteQuestionSource(path(QStringLiteral("allowed/Warned.txt")), warned);
    WriteFile(path(QStringLiteral("allowed/allowed-warnings.txt")),
              NileRecord.mid(3, NileRecord.indexOf('\n') - 3) + " | named after the river\n");
    WriteFile(path(QStringLiteral("good.csv")), "Question,Answer,Wrong1,Wrong2,Wrong3\nQ,A,B,C,D\n");
    WriteFile(path(QStringLiteral("bad.csv")), "Question,Answer,Wrong1,Wrong2,Wrong3\n\"Q,A,B,C,D\n");
    arguments.replaceInStrings(QStringLiteral("@"), m_dir->path());
    output.replace(QStringLiteral("@"), m_dir->path());

    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.split(QLatin1Char('\n')).contains(output), qPrintable(run.output));
    if (exitCode != 0)
        QVERIFY(!QFile::exists(path(QStringLiteral("New.db"))));
}

QTEST_GUILESS_MAIN(TestQuestionToolCommandLine)
#include "tst_questiontool_commandline.moc"
