// SPDX-License-Identifier: GPL-3.0-or-later
// The question tool's import of CSV files and Open Trivia DB answers into
// tables and sources, its arguments, and the export of tables as CSV.
#include "commandline.h"
#include "convert.h"
#include "csvformat.h"
#include "fixtures.h"
#include "questiontool.h"
#include "tablereader.h"

#include <QDir>
#include <QTest>

class TestQuestionToolImport : public QuestionToolTest
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void parsesImportArguments();
    void refusesImportArguments_data();
    void refusesImportArguments();

    void importsCsv_data();
    void importsCsv();
    void importsOpenTriviaByCategory_data();
    void importsOpenTriviaByCategory();
    void failedImportWritesNothing_data();
    void failedImportWritesNothing();
    void exportsTableAsCsv();
};

void TestQuestionToolImport::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionToolImport::parsesImportArguments()
{
    const ImportOptions csv = ParseImportArguments({"--from", "csv", "in.csv", "--to", "out.db"});
    QCOMPARE(csv.format, ImportFormat::Csv);
    QCOMPARE(csv.input, QStringLiteral("in.csv"));
    QCOMPARE(csv.output, QStringLiteral("out.db"));
    QVERIFY(csv.category.isEmpty());
    QVERIFY(csv.mapping.isEmpty());

    const ImportOptions trivia =
        ParseImportArguments({"in.json", "--to", "out.TXT", "--from", "opentdb", "--category", "arts & literature",
                              "--map", "Politics = sports", "--map", "General Knowledge="});
    QCOMPARE(trivia.format, ImportFormat::OpenTrivia);
    QCOMPARE(trivia.input, QStringLiteral("in.json"));
    QCOMPARE(trivia.output, QStringLiteral("out.TXT"));
    QCOMPARE(trivia.category, QStringLiteral("Arts & Literature"));
    QCOMPARE(trivia.mapping, (QHash<QString, QString>{{"Politics", "Sports"}, {"General Knowledge", QString()}}));
}

void TestQuestionToolImport::refusesImportArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("unknown format") << QStringList{"--from", "xml", "in.xml", "--to", "out.db"};
    QTest::newRow("no input") << QStringList{"--from", "csv", "--to", "out.db"};
    QTest::newRow("two inputs") << QStringList{"--from", "csv", "a.csv", "b.csv", "--to", "out.db"};
    QTest::newRow("no output") << QStringList{"--from", "csv", "in.csv"};
    QTest::newRow("--to without value") << QStringList{"--from", "csv", "in.csv", "--to"};
    QTest::newRow("output neither table nor source") << QStringList{"--from", "csv", "in.csv", "--to", "out.csv"};
    QTest::newRow("--to twice") << QStringList{"--from", "csv", "in.csv", "--to", "a.db", "--to", "b.db"};
    QTest::newRow("unknown option") << QStringList{"--from", "csv", "in.csv", "--to", "out.db", "--force"};
    QTest::newRow("unknown category")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--category", "Cooking"};
    QTest::newRow("map without =") << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "Art"};
    QTest::newRow("map without source")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "=Music"};
    QTest::newRow("map to unknown category")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "Art=Cooking"};
    QTest::newRow("category for CSV") << QStringList{"--from", "csv", "in.csv", "--to", "o.db", "--category", "Music"};
    QTest::newRow("map for CSV") << QStringList{"--from", "csv", "in.csv", "--to", "o.db", "--map", "Art=Music"};
    QTest::newRow("CSV into a folder") << QStringList{"--from", "csv", "in.csv", "--to", "tables/"};
}

void TestQuestionToolImport::refusesImportArguments()
{
    QFETCH(QStringList, arguments);
    QVERIFY_THROWS_EXCEPTION(UsageError, ParseImportArguments(arguments));
}

void TestQuestionToolImport::importsCsv_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("to a table") << "Imported.db";
    QTest::newRow("to a source") << "Imported.txt";
}

void TestQuestionToolImport::importsCsv()
{
    QFETCH(QString, output);
    WriteFile(path(QStringLiteral("in.csv")),
              "Question,Answer,Wrong1,Wrong2,Wrong3\r\n"
              "\"Which city is called \"\"the Big Apple\"\"?\",New York,Boston,Chicago,\"Washington, D.C.\"\r\n"
              "\"Which river flows \r\n  through Cairo?\", Nile ,Amazon,Danube,Thames\r\n");
    ImportOptions options;
    options.format = ImportFormat::Csv;
    options.input = path(QStringLiteral("in.csv"));
    options.output = path(output);
    const ImportSummary summary = ImportQuestions(options);
    QCOMPARE(summary.written.size(), 1);
    QCOMPARE(summary.written.at(0).questions, 2);
    // A line break inside a cell becomes a space, and surrounding spaces go.
    const QStringList expected = {"Which city is called \"the Big Apple\"?|New York|Boston|Chicago|Washington, D.C.",
                                  "Which river flows through Cairo?|Nile|Amazon|Danube|Thames"};
    const QList<QuestionRecord> written = output.endsWith(QLatin1String(".db")) ? ReadQuestionTable(options.output)
                                                                                : ReadQuestionSource(options.output);
    QCOMPARE(flat(written), expected);
    QCOMPARE(SummaryLines(summary, options), QStringList{options.output + QStringLiteral(": 2 questions written")});
}

void TestQuestionToolImport::importsOpenTriviaByCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("mapping");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("otherCategory");
    QTest::addColumn<QStringList>("unmapped");
    QTest::newRow("all mapped categories")
        << QString() << QStringList() << QStringList{GasQuestion, QuixoteQuestion, WallQuestion} << 0
        << QStringList{"General Knowledge"};
    QTest::newRow("one category") << "Science" << QStringList() << QStringList{GasQuestion} << 2
                                  << QStringList{"General Knowledge"};
    QTest::newRow("mapped in") << "History" << QStringList{"General Knowledge", "History"}
                               << QStringList{WebQuestion, WallQuestion} << 2 << QStringList();
    QTest::newRow("mapped out") << QString() << QStringList{"Science & Nature", ""}
                                << QStringList{QuixoteQuestion, WallQuestion} << 0
                                << QStringList{"General Knowledge", "Science & Nature"};
}

void TestQuestionToolImport::importsOpenTriviaByCategory()
{
    QFETCH(QString, category);
    QFETCH(QStringList, mapping);
    QFETCH(QStringList, questions);
    QFETCH(int, otherCategory);
    QFETCH(QStringList, unmapped);
    WriteFile(path(QStringLiteral("answer.json")), TriviaJson);
    ImportOptions options;
    options.format = ImportFormat::OpenTrivia;
    options.input = path(QStringLiteral("answer.json"));
    options.output = path(QStringLiteral("Chosen.db"));
    options.category = category;
    for (qsizetype index = 0; index + 1 < mapping.size(); index += 2)
        options.mapping.insert(mapping.at(index), mapping.at(index + 1));

    const ImportSummary summary = ImportQuestions(options);
    QCOMPARE(questionsOf(ReadQuestionTable(options.output)), questions);
    QCOMPARE(summary.written.size(), 1);
    QCOMPARE(summary.written.at(0).questions, questions.size());
    QVERIFY(SummaryLines(summary, options)
                .contains(options.input + ": left out 2 questions that are not multiple choice with three wrong "
                                          "answers"));
    QCOMPARE(summary.notMultipleChoice, 2);
    QCOMPARE(summary.otherCategory, otherCategory);
    QCOMPARE(summary.unmapped.keys(), unmapped);
}

void TestQuestionToolImport::failedImportWritesNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("message"); // after the input file's path
    QTest::newRow("CSV with a short record")
        << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\nQ1,A1,W1,W2,W3\nQ2,A2,X1\n") << "Old.db" << ""
        << ":3: the record has 3 fields; it needs 5 (Question,Answer,Wrong1,Wrong2,Wrong3)";
    QTest::newRow("CSV without questions") << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\n")
                                           << "Old.txt" << "" << ": no questions to import";
    QTest::newRow("CSV not UTF-8") << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\nQ\xE9,A,B,C,D\n")
                                   << "Old.txt" << "" << ": the file is not valid UTF-8 text";
    QTest::newRow("JSON syntax error") << "opentdb" << QByteArray("{\"results\": [\n  {\"type\": multiple}\n]}")
                                       << "Old.txt" << "" << ":2: ";
    QTest::newRow("JSON without the category") << "opentdb" << TriviaJson << "Old.db" << "Sports"
                                               << ": no questions to import in Sports";
    QTest::newRow("JSON answer without questions")
        << "opentdb" << QByteArray("{\"response_code\": 1, \"results\": []}") << "Old.db" << ""
        << ": no questions to import; the Open Trivia DB answered with response code 1 (1: not enough questions "
           "for the query, 5: too many requests)";
}

void TestQuestionToolImport::failedImportWritesNothing()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QString, category);
    QFETCH(QString, message);
    WriteFile(path(QStringLiteral("input")), input);
    WriteFile(path(output), "old content");
    const QStringList before = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);

    QStringList arguments = {"--from", from, path(QStringLiteral("input")), "--to", path(output)};
    if (!category.isEmpty())
        arguments << QStringLiteral("--category") << category;
    try {
        ImportQuestions(ParseImportArguments(arguments));
        QFAIL("the import succeeded");
    } catch (const SourceError &error) {
        QVERIFY2(error.message().startsWith(path(QStringLiteral("input")) + message), qPrintable(error.message()));
    }
    QCOMPARE(ReadFile(path(output)), QByteArray("old content"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestQuestionToolImport::exportsTableAsCsv()
{
    QList<QuestionRecord> records = MarkedQuestions(2);
    records[0].answer = QStringLiteral("Yes, really");
    records[0].wrong[1] = QStringLiteral("Say \"when\"");
    records[1].question = QStringLiteral("Two\nlines");
    records[1].wrong[2] = QStringLiteral("Café");
    WriteTable(QDir(m_dir->path()), QStringLiteral("Small.db"), records);
    ExportQuestionTable(path(QStringLiteral("Small.db")), path(QStringLiteral("small.csv")));
    QCOMPARE(ReadFile(path(QStringLiteral("small.csv"))),
             QByteArray("\xEF\xBB\xBFQuestion,Answer,Wrong1,Wrong2,Wrong3\r\n"
                        "Quiz question 1,\"Yes, really\",Wrong A 1,\"Say \"\"when\"\"\",Wrong C 1\r\n"
                        "\"Two\nlines\",Right 2,Wrong A 2,Wrong B 2,Caf\xC3\xA9\r\n"));
    QCOMPARE(flat(ReadQuestionCsv(path(QStringLiteral("small.csv")))), flat(records));
}

QTEST_GUILESS_MAIN(TestQuestionToolImport)
#include "tst_questiontool_import.moc"
