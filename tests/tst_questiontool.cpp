// SPDX-License-Identifier: GPL-3.0-or-later
// The question tool: checking tables and sources, importing CSV files and
// Open Trivia DB answers, exporting tables as CSV, and the exit codes of the
// built askwright-questions.
#include "checks.h"
#include "commandline.h"
#include "convert.h"
#include "csvformat.h"
#include "filecheck.h"
#include "fixtures.h"
#include "htmlentities.h"
#include "opentdb.h"
#include "questionsource.h"
#include "tablereader.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Records as "question|answer|wrong1|wrong2|wrong3", comparable with QCOMPARE.
QStringList flat(const QList<QuestionRecord> &records)
{
    // The record's source line is left out, so records read from a table, a CSV file and a
    // question source compare equal when their texts do. The texts are not escaped, so a '|'
    // inside one would blur the fields.
    QStringList lines;
    for (const QuestionRecord &record : records)
        lines.append(QStringList{record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]}
                         .join(QLatin1Char('|')));
    return lines;
}

QStringList questionsOf(const QList<QuestionRecord> &records)
{
    // Keeps the order of the records, so a comparison with the result checks their order as well
    // as their content.
    QStringList questions;
    for (const QuestionRecord &record : records)
        questions.append(record.question);
    return questions;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly truncates an existing file, so the content is replaced. A failing QVERIFY or
    // QCOMPARE in this free function records the failure but returns from here alone; the calling
    // test carries on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    // An unreadable file and an empty one both give an empty array, so callers compare the result
    // with content that is not empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString letters(int length)
{
    // Gives texts of an exact length for the tests around the limits of 150 and 50 characters.
    return QString(length, QLatin1Char('x'));
}

// One record of a question source.
QByteArray sourceRecord(const QByteArray &question, const QByteArray &answer, const QByteArray &wrong1,
                        const QByteArray &wrong2, const QByteArray &wrong3)
{
    return "Q: " + question + "\nA: " + answer + "\nW: " + wrong1 + "\nW: " + wrong2 + "\nW: " + wrong3 + "\n";
}

// "Nile" stands in the question and in the right answer but in no wrong answer, which earns
// exactly one warning. checkWarns, allowListKeepsRecordsQuiet and toolExitCodes all build on that.
const QByteArray NileRecord = sourceRecord("Which river flows through the Nile valley?", "Nile", "Amazon", "Danube",
                                           "Thames");

// Three questions as a spreadsheet writes them: `separator` between the
// fields, `header` on the first line.
QString spreadsheetText(const QString &header, QChar separator)
{
    // The header is used as given, so the caller must write it with the same separator as the
    // rows. Nothing is quoted, which works because the marked questions contain no comma,
    // semicolon or tab.
    QStringList lines = {header};
    for (const QuestionRecord &record : MarkedQuestions(3))
        lines.append(QStringList{record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]}
                         .join(separator));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Two questions each of History and Sports, a true/false one and one of a
// category we do not have.
const QByteArray MixedTriviaJson = R"({"response_code": 0, "results": [
    {"type": "multiple", "category": "History", "question": "Which empire built Machu Picchu?",
     "correct_answer": "Inca", "incorrect_answers": ["Aztec", "Maya", "Olmec"]},
    {"type": "multiple", "category": "Sports", "question": "Which sport uses a shuttlecock?",
     "correct_answer": "Badminton", "incorrect_answers": ["Squash", "Tennis", "Polo"]},
    {"type": "boolean", "category": "Sports", "question": "Golf is played with a puck.",
     "correct_answer": "False", "incorrect_answers": ["True"]},
    {"type": "multiple", "category": "History", "question": "In which year did the Berlin Wall fall?",
     "correct_answer": "1989", "incorrect_answers": ["1991", "1987", "1985"]},
    {"type": "multiple", "category": "General Knowledge", "question": "What does 'www' stand for?",
     "correct_answer": "World Wide Web", "incorrect_answers": ["Web Wide World", "Wide World Web", "World Web Wide"]},
    {"type": "multiple", "category": "Sports", "question": "How long is a marathon in kilometres?",
     "correct_answer": "42.195", "incorrect_answers": ["40", "41.5", "45"]}
]})";

// This and the next constant are the ends of expected messages. Those messages are compared in
// full, so rewording them in the check means changing them here too.
const QString LooksTheSame = QStringLiteral("to players: they differ only in letter case or surrounding spaces");
const QString CountedCorrect = QStringLiteral("so the game would count it as correct");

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

// Of the six results four can be used. The true/false question and the one with two wrong answers
// are skipped, and "General Knowledge" has no category of ours by default. HTML entities appear in
// a category name as well as in questions and answers, so the reader has to decode all three.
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

// This and the next three constants are the usable questions of TriviaJson after decoding, in the
// order of the results.
const QString GasQuestion = QStringLiteral("Which gas do green plants take in to make sugar?");
const QString QuixoteQuestion = QStringLiteral("Who wrote \"Don Quixote\"?");
const QString WebQuestion = QStringLiteral("What does 'www' stand for in a web address?");
const QString WallQuestion = QStringLiteral("In which year did the Berlin Wall fall?");

} // namespace

// The tests work on three levels. Parsers, writers and checks are called directly with texts in
// memory, the check, import and export functions with files in a temporary folder, and the built
// tool is started as a process to see its exit code and output. Most tests take their cases from
// the _data function of the same name, and "@" in expected texts is replaced by a path that is
// known only at run time.
class TestQuestionTool : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void csvReadsRecords_data();
    void csvReadsRecords();
    void csvRefusesBadInput_data();
    void csvRefusesBadInput();
    void decodesSpreadsheetText_data();
    void decodesSpreadsheetText();
    void csvQuotesOnlyWhereNeeded();
    void sourceWriterRoundTripsAndRefusesLineBreaks();

    void decodesHtmlEntities_data();
    void decodesHtmlEntities();
    void readsOpenTriviaAnswer();
    void openTriviaRefusesBadInput_data();
    void openTriviaRefusesBadInput();
    void mapsTriviaCategories_data();
    void mapsTriviaCategories();

    void parsesImportArguments();
    void refusesImportArguments_data();
    void refusesImportArguments();

    void checkFindsEachFault_data();
    void checkFindsEachFault();
    void checkReportsEveryFaultOfBrokenSource();
    void checkReportsEveryFaultOfBrokenTable();
    void checkReportsUnreadableFiles();
    void checkWarns_data();
    void checkWarns();
    void allowListKeepsRecordsQuiet();

    void importsCsv_data();
    void importsCsv();
    void importsOpenTriviaByCategory_data();
    void importsOpenTriviaByCategory();
    void failedImportWritesNothing_data();
    void failedImportWritesNothing();
    void exportsTableAsCsv();

    void toolExitCodes_data();
    void toolExitCodes();

    void installsEachKindOfSource_data();
    void installsEachKindOfSource();
    void refusedInstallWritesNothing_data();
    void refusedInstallWritesNothing();
    void installReplacesAndUninstallRemoves();
    void listShowsTheTablesInUse();
    void mixedOpenTriviaAnswerFillsSeveralCategories_data();
    void mixedOpenTriviaAnswerFillsSeveralCategories();

private:
    struct ToolRun
    {
        // Stays -1 when the tool did not finish normally. The tool's own codes in these tests are
        // 0, 1 and 2, so such a run fails the comparison instead of passing for a result.
        int exitCode = -1;
        QString output; // standard output, then standard error
    };

    // Builds on m_dir, so it can be used once init() has run. It only joins names and does not
    // create anything.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The user's question folder of the tool runs: inside the test's folder.
    QString userFolder() const { return path(QStringLiteral("home/askwright/questions")); }
    ToolRun runTool(const QStringList &arguments) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

TestQuestionTool::ToolRun TestQuestionTool::runTool(const QStringList &arguments) const
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tool finds the user's data folder through XDG_DATA_HOME. Pointing it into the test's
    // folder keeps the tests away from the real question tables of whoever runs them, and it must
    // agree with userFolder().
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("home")));
    tool.setProcessEnvironment(environment);
    // The path of the built program comes in as a macro, which has to be a string literal for
    // QStringLiteral to accept it.
    tool.start(QStringLiteral(ASKWRIGHT_QUESTIONS_TOOL), arguments);
    ToolRun run;
    // waitForFinished() also returns false when the program could not be started, so a missing
    // tool, a crash and a run of more than 30 seconds end alike: exit code -1 and no output.
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    // The two streams are read one after the other, so the order in which lines of standard output
    // and standard error were printed is lost. Tests look for whole lines, or for standard output
    // at the very start.
    run.output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    return run;
}

// Runs before each test function and each data row, so files and installed tables of one row are
// gone before the next.
void TestQuestionTool::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionTool::csvReadsRecords_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("lines");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    QTest::newRow("LF") << header + "\nQ1,A1,W1,W2,W3\nQ2,A2,X1,X2,X3\n"
                        << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 3};
    QTest::newRow("CRLF") << header + "\r\nQ1,A1,W1,W2,W3\r\nQ2,A2,X1,X2,X3\r\n"
                          << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 3};
    QTest::newRow("no line break at the end") << header + "\nQ1,A1,W1,W2,W3"
                                              << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
    // A comma inside quotes belongs to the text. The quoted empty field at the end still counts as
    // the fifth field, which is why the expected record ends in "|".
    QTest::newRow("quoted commas") << header + "\n\"Rome, Paris or Oslo?\",Rome,\"Paris, France\",Oslo,\"\"\n"
                                   << QStringList{"Rome, Paris or Oslo?|Rome|Paris, France|Oslo|"} << QList<int>{2};
    QTest::newRow("doubled quotes")
        << header + "\n\"Who said \"\"Eureka\"\"?\",Archimedes,Euclid,\"\"\"Plato\"\"\",Zeno\n"
        << QStringList{"Who said \"Eureka\"?|Archimedes|Euclid|\"Plato\"|Zeno"} << QList<int>{2};
    QTest::newRow("line breaks inside quotes")
        << header + "\r\n\"Two\r\nlines\",A1,\"W\n1\",W2,W3\r\nQ2,A2,X1,X2,X3\r\n"
        << QStringList{"Two\nlines|A1|W\n1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{2, 5};
    QTest::newRow("empty lines skipped") << header + "\n\nQ1,A1,W1,W2,W3\n\r\n\nQ2,A2,X1,X2,X3\n\n"
                                         << QStringList{"Q1|A1|W1|W2|W3", "Q2|A2|X1|X2|X3"} << QList<int>{3, 6};
    QTest::newRow("byte order mark and quoted header")
        << QString(QChar(0xFEFF)) + "\"Question\",Answer,Wrong1,Wrong2,\"Wrong3\"\nQ1,A1,W1,W2,W3\n"
        << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
    // A quote opens a quoted field only as the field's first character; further in it is ordinary
    // text.
    QTest::newRow("quote inside an unquoted field") << header + "\nA 5\" nail?,Yes,No,Maybe,Never\n"
                                                    << QStringList{"A 5\" nail?|Yes|No|Maybe|Never"} << QList<int>{2};
    QTest::newRow("UTF-8 texts") << header + "\nQui a écrit « Candide » ?,Voltaire,Molière,Racine,Zola\n"
                                 << QStringList{"Qui a écrit « Candide » ?|Voltaire|Molière|Racine|Zola"}
                                 << QList<int>{2};
    QTest::newRow("header only") << header + "\r\n" << QStringList() << QList<int>();
    // The header decides the separator for the whole file. With semicolons the comma in "1,5" is
    // plain text and that record still has five fields.
    QTest::newRow("semicolons") << "Question;Answer;Wrong1;Wrong2;Wrong3\r\n\"Rome; Paris?\";Rome;1,5;Oslo;Bern\r\n"
                                << QStringList{"Rome; Paris?|Rome|1,5|Oslo|Bern"} << QList<int>{2};
    QTest::newRow("tabs") << "Question\tAnswer\tWrong1\tWrong2\tWrong3\nQ1, or not?\tA1\tW1\tW2\tW3\n"
                          << QStringList{"Q1, or not?|A1|W1|W2|W3"} << QList<int>{2};
    // Header names are compared without letter case and surrounding spaces, quoted or not.
    QTest::newRow("header in any case, with spaces") << " question , ANSWER,wrong1,Wrong2 ,\" wrong3\"\nQ1,A1,W1,W2,W3\n"
                                                     << QStringList{"Q1|A1|W1|W2|W3"} << QList<int>{2};
}

void TestQuestionTool::csvReadsRecords()
{
    QFETCH(QString, csv);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, lines);
    const QList<QuestionRecord> read = ParseQuestionCsv(csv, QStringLiteral("q.csv"));
    QCOMPARE(flat(read), records);
    QList<int> startLines;
    // Line numbers are compared apart from the texts, because flat() leaves them out.
    for (const QuestionRecord &record : read)
        startLines.append(record.line);
    QCOMPARE(startLines, lines);
}

void TestQuestionTool::csvRefusesBadInput_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("message");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    const QString wantHeader =
        QStringLiteral("q.csv:1: the first line must be the header Question,Answer,Wrong1,Wrong2,Wrong3 (separated by "
                       "commas, semicolons or tabs)");
    // An empty file lacks the header and is refused, whereas a file with nothing but the header is
    // read as an empty list by csvReadsRecords.
    QTest::newRow("empty file") << QString() << wantHeader;
    // Only spaces around a header name are forgiven. "Wrong 1" has one inside and is a different
    // name.
    QTest::newRow("wrong header") << "Question,Answer,Wrong 1,Wrong 2,Wrong 3\nQ,A,W,W,W\n" << wantHeader;
    QTest::newRow("extra header column") << header + ",Category\nQ,A,W,W,W,X\n" << wantHeader;
    QTest::newRow("no header") << "Q1,A1,W1,W2,W3\n" << wantHeader;
    QTest::newRow("unterminated quote")
        << header + "\nQ1,A1,W1,W2,W3\n\"Where is\nthe end?,A2,X1,X2,X3\nQ3,A3,Y1,Y2,Y3\n"
        << QStringLiteral("q.csv:3: a quoted field is never closed (a closing \" is missing)");
    QTest::newRow("too few fields") << header + "\nQ1,A1,W1,W2,W3\n\n\"Q2\nstill Q2\",A2,X1,X2\n"
                                    << QStringLiteral("q.csv:4: the record has 4 fields; it needs 5 "
                                                      "(Question,Answer,Wrong1,Wrong2,Wrong3)");
    QTest::newRow("too many fields") << header + "\r\nQ1,A1,W1,W2,W3,W4\r\n"
                                     << QStringLiteral("q.csv:2: the record has 6 fields; it needs 5 "
                                                       "(Question,Answer,Wrong1,Wrong2,Wrong3)");
    // After a closing quote only a separator or the end of the record may come. Anything else is
    // most likely a quote that was not doubled, so the message explains the doubling.
    QTest::newRow("text after a closing quote") << header + "\nQ1,\"A\"1,W1,W2,W3\n"
                                                << QStringLiteral("q.csv:2: text follows the closing quote of a "
                                                                  "field; a quote inside a quoted field is "
                                                                  "written twice (\"\")");
}

void TestQuestionTool::csvRefusesBadInput()
{
    QFETCH(QString, csv);
    QFETCH(QString, message);
    try {
        ParseQuestionCsv(csv, QStringLiteral("q.csv"));
        QFAIL("bad CSV was accepted");
    } catch (const SourceError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestQuestionTool::decodesSpreadsheetText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // empty when the bytes are refused
    const QString header = QStringLiteral("Question\tAnswer\nQué?\n");
    // The encoders write the byte order mark that tells the reader which UTF-16 order it has. They
    // keep state and write the mark just once, at the start, so each is used for a single text; a
    // second encode() would yield bytes without it.
    QStringEncoder utf16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QTest::newRow("UTF-8") << header.toUtf8() << header;
    QTest::newRow("UTF-8 with byte order mark") << "\xEF\xBB\xBF" + header.toUtf8() << header;
    QTest::newRow("UTF-16 little-endian") << QByteArray(utf16le.encode(header)) << header;
    QTest::newRow("UTF-16 big-endian") << QByteArray(utf16be.encode(header)) << header;
    // In Latin-1 the accented letter is a single byte above 0x7F followed by "?", which cannot
    // occur in UTF-8. The expected text stays empty to say that the bytes must be refused.
    QTest::newRow("Latin-1") << header.toLatin1() << QString();
}

void TestQuestionTool::decodesSpreadsheetText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    try {
        // One branch serves both outcomes. Accepting the Latin-1 bytes would compare a decoded
        // text with the empty string and fail, and refusing good bytes fails below, where `text`
        // is not empty.
        QString decoded = DecodeSpreadsheetText(bytes, QStringLiteral("q.csv"));
        decoded.remove(QChar(0xFEFF)); // the CSV parser steps over a mark left in
        QCOMPARE(decoded, text);
    } catch (const SourceError &error) {
        QVERIFY2(text.isEmpty(), qPrintable(error.message()));
        QCOMPARE(error.message(), QStringLiteral("q.csv: the file is not valid UTF-8 text; save it from the spreadsheet "
                                                 "as \"CSV UTF-8\" (LibreOffice: \"Text CSV\" with the character "
                                                 "set \"Unicode (UTF-8)\")"));
    }
}

void TestQuestionTool::csvQuotesOnlyWhereNeeded()
{
    // Each change gives one field a reason for quotes: a comma, a quote, a line break and a
    // leading space. The untouched fields show that the others are written bare.
    QList<QuestionRecord> records = MarkedQuestions(2);
    records[0].answer = QStringLiteral("Yes, really");
    records[0].wrong[1] = QStringLiteral("Say \"when\"");
    records[1].question = QStringLiteral("Two\nlines");
    records[1].wrong[2] = QStringLiteral(" padded");
    const QString expected =
        QStringLiteral("Question,Answer,Wrong1,Wrong2,Wrong3\r\n"
                       "Quiz question 1,\"Yes, really\",Wrong A 1,\"Say \"\"when\"\"\",Wrong C 1\r\n"
                       "\"Two\nlines\",Right 2,Wrong A 2,Wrong B 2,\" padded\"\r\n");
    // Records end in CR LF while the break inside the quoted field stays a plain LF, as it was in
    // the record.
    QCOMPARE(FormatQuestionCsv(records), expected);
    // Reading the text back must give the same records, including the leading space of " padded",
    // which would be at risk without its quotes.
    QCOMPARE(flat(ParseQuestionCsv(expected, QStringLiteral("q.csv"))), flat(records));
}

void TestQuestionTool::sourceWriterRoundTripsAndRefusesLineBreaks()
{
    QList<QuestionRecord> records = MarkedQuestions(2);
    // The leading space must survive. The writer puts one space after "W:" and then the text, so
    // two stand in the file, and the reader takes off just one.
    records[1].wrong[0] = QStringLiteral(" Tom & Jerry <3");
    WriteQuestionSource(path(QStringLiteral("q.txt")), records);
    // One empty line separates the records and none follows the last. "&" and "<" are written as
    // they are.
    QCOMPARE(readFile(path(QStringLiteral("q.txt"))),
             QByteArray("Q: Quiz question 1\nA: Right 1\nW: Wrong A 1\nW: Wrong B 1\nW: Wrong C 1\n\n"
                        "Q: Quiz question 2\nA: Right 2\nW:  Tom & Jerry <3\nW: Wrong B 2\nW: Wrong C 2\n"));
    QCOMPARE(flat(ReadQuestionSource(path(QStringLiteral("q.txt")))), flat(records));

    // A source holds each field on a line of its own, so a text with a line break has no valid
    // form there. The writer refuses it rather than write a file that reads back differently.
    records[0].answer = QStringLiteral("Right\n1");
    QVERIFY_THROWS_EXCEPTION(SourceError, FormatQuestionSource(records, QStringLiteral("q.txt")));
}

void TestQuestionTool::decodesHtmlEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    QTest::newRow("plain") << "a & b; c" << "a & b; c";
    QTest::newRow("markup") << "&lt;b&gt; &amp; &quot;q&quot;" << "<b> & \"q\"";
    QTest::newRow("apostrophes") << "It&#039;s &apos;it&apos;" << "It's 'it'";
    QTest::newRow("Latin-1 names") << "&eacute;t&eacute; &Uuml; &szlig; &ntilde; &yuml;" << "été Ü ß ñ ÿ";
    QTest::newRow("no-break space") << "10&nbsp;km" << QStringLiteral("10\u00A0km");
    QTest::newRow("typography") << "&ldquo;&rsquo;&hellip;&mdash;&euro;"
                                << QStringLiteral("\u201C\u2019\u2026\u2014\u20AC");
    QTest::newRow("Greek") << "&pi; &Omega; &sigmaf;" << QStringLiteral("\u03C0 \u03A9 \u03C2");
    QTest::newRow("decimal") << "&#233;&#38;" << "é&";
    // U+1F600 lies above U+FFFF, so it takes two QChars in a QString; a decoder that made a single
    // QChar of the number would get it wrong.
    QTest::newRow("hexadecimal") << "&#xE9;&#XC9;&#x1F600;" << QStringLiteral("éÉ\U0001F600");
    // Decoding makes one pass. "&amp;amp;" becomes "&amp;" and stops there, since the "&" just
    // produced must not start another reference.
    QTest::newRow("decoded once") << "&amp;amp; &amp;#233;" << "&amp; &#233;";
    // Entity names are case-sensitive, so "&Amp;" is as unknown as "&bogus;" and both stay as
    // written.
    QTest::newRow("unknown name stays") << "&bogus; &Amp;" << "&bogus; &Amp;";
    // A reference needs its closing semicolon. This is what leaves an ordinary "AT&T" alone.
    QTest::newRow("no semicolon stays") << "AT&T &amp &#233" << "AT&T &amp &#233";
    // The first "&" begins no reference and is copied; the search then has to resume at the very
    // next character to find "&amp;".
    QTest::newRow("ampersands before a reference") << "&&amp;" << "&&";
    // Either no digits follow, or a character that is no digit in that base comes before the
    // semicolon. Such text is left unchanged instead of being decoded in part.
    QTest::newRow("digits that are no number stay") << "&#; &#x; &#12a; &#xG1;" << "&#; &#x; &#12a; &#xG1;";
    // Zero, a surrogate, a number above 0x10FFFF and one too large for an integer type each become
    // a single U+FFFD. The last case would wrap round to some other character if overflow went
    // unnoticed.
    QTest::newRow("numbers that are no character") << "&#0;&#xD800;&#x110000;&#99999999999999999999;"
                                                   << QStringLiteral("\uFFFD\uFFFD\uFFFD\uFFFD");
}

void TestQuestionTool::decodesHtmlEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(DecodeHtmlEntities(text), decoded);
}

void TestQuestionTool::readsOpenTriviaAnswer()
{
    const TriviaAnswer answer = ParseOpenTriviaAnswer(TriviaJson, QStringLiteral("t.json"));
    // Four items and two skipped results account for the six in the text.
    QCOMPARE(answer.skipped, 2); // the true/false question and the one with two wrong answers
    QCOMPARE(answer.responseCode, 0);
    QStringList categories;
    QList<QuestionRecord> records;
    for (const TriviaItem &item : answer.items) {
        categories.append(item.category);
        records.append(item.record);
    }
    // Category names come out decoded but still in the source's own words. Turning them into ours
    // is the job of MapTriviaCategory().
    QCOMPARE(categories, (QStringList{"Science & Nature", "Entertainment: Books", "General Knowledge", "History"}));
    QCOMPARE(flat(records),
             (QStringList{GasQuestion + "|Carbon dioxide|Oxygen|Nitrogen|Helium",
                          QuixoteQuestion
                              + "|Miguel de Cervantes|Lope de Vega|Federico García Lorca|Benito Pérez Galdós",
                          WebQuestion + "|World Wide Web|Web Wide World|Wide World Web|World Web Wide",
                          WallQuestion + "|1989|1991|1987|1985"}));
}

void TestQuestionTool::openTriviaRefusesBadInput_data()
{
    QTest::addColumn<QByteArray>("json");
    // A message that ends in a space is the start of the expected text, one without it the whole
    // text.
    QTest::addColumn<QString>("message");
    const QString noResults = QStringLiteral("t.json: this is no Open Trivia DB answer: it has no \"results\" list");
    QTest::newRow("syntax error")
        << QByteArray("{\n  \"response_code\": 0,\n  \"results\": [\n    {\"type\": \"multiple\",,}\n  ]\n}")
        << QStringLiteral("t.json:4: ");
    QTest::newRow("cut short") << QByteArray("{\"results\": [\n") << QStringLiteral("t.json:2: ");
    QTest::newRow("missing results") << QByteArray("{\"response_code\": 0}") << noResults;
    QTest::newRow("results not a list") << QByteArray("{\"results\": {}}") << noResults;
    QTest::newRow("top level is a list") << QByteArray("[{\"results\": []}]") << noResults;
    QTest::newRow("result not an object") << QByteArray("{\"results\": [\"What?\"]}")
                                          << QStringLiteral("t.json: result 1 is not a question with a \"type\"");
    // Result 1 has no question either, but it is of another type and is passed over before its
    // fields matter. It still counts, so the faulty one is result 2.
    QTest::newRow("question missing")
        << QByteArray(R"({"results": [{"type": "boolean"}, {"type": "multiple", "correct_answer": "A",
                          "incorrect_answers": ["B", "C", "D"]}]})")
        << QStringLiteral("t.json: result 2 lacks its \"question\", \"correct_answer\" or \"incorrect_answers\"");
    // A number among the incorrect answers is an error and not a reason to skip the question,
    // although the question could not be used either way.
    QTest::newRow("wrong answer not a text")
        << QByteArray(R"({"results": [{"type": "multiple", "question": "Q", "correct_answer": "A",
                          "incorrect_answers": ["B", 3, "D"]}]})")
        << QStringLiteral("t.json: result 1 has an incorrect answer that is not a text");
}

void TestQuestionTool::openTriviaRefusesBadInput()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    try {
        ParseOpenTriviaAnswer(json, QStringLiteral("t.json"));
        QFAIL("bad JSON was accepted");
    } catch (const SourceError &error) {
        // Syntax errors go on with the JSON parser's own words.
        if (message.endsWith(QLatin1Char(' ')))
            QVERIFY2(error.message().startsWith(message) && error.message().size() > message.size(),
                     qPrintable(error.message()));
        else
            QCOMPARE(error.message(), message);
    }
}

void TestQuestionTool::mapsTriviaCategories_data()
{
    QTest::addColumn<QString>("theirs");
    // Pairs laid out flat: their category, then ours. An empty second half leaves the category
    // out.
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("ours");
    const QStringList none;
    QTest::newRow("Art") << "Art" << none << "Arts & Literature";
    QTest::newRow("Books") << "Entertainment: Books" << none << "Arts & Literature";
    QTest::newRow("Mythology") << "Mythology" << none << "Arts & Literature";
    QTest::newRow("Music") << "Entertainment: Music" << none << "Music";
    QTest::newRow("Film") << "Entertainment: Film" << none << "Entertainment";
    QTest::newRow("Television") << "Entertainment: Television" << none << "Entertainment";
    QTest::newRow("Video Games") << "Entertainment: Video Games" << none << "Entertainment";
    QTest::newRow("Board Games") << "Entertainment: Board Games" << none << "Entertainment";
    QTest::newRow("Comics") << "Entertainment: Comics" << none << "Entertainment";
    QTest::newRow("Science & Nature") << "Science & Nature" << none << "Science";
    QTest::newRow("Computers") << "Science: Computers" << none << "Science";
    QTest::newRow("Mathematics") << "Science: Mathematics" << none << "Science";
    QTest::newRow("Gadgets") << "Science: Gadgets" << none << "Science";
    QTest::newRow("Animals") << "Animals" << none << "Science";
    QTest::newRow("Geography") << "Geography" << none << "Geography";
    QTest::newRow("History") << "History" << none << "History";
    QTest::newRow("Politics") << "Politics" << none << "History";
    QTest::newRow("Sports") << "Sports" << none << "Sports";
    QTest::newRow("letter case ignored") << "science & NATURE" << none << "Science";
    // An empty result means that the category has no place among ours.
    QTest::newRow("General Knowledge left out") << "General Knowledge" << none << "";
    // An override is found without regard to letter case, and it is asked before the built-in
    // mapping, as the next two rows show.
    QTest::newRow("override adds") << "General Knowledge" << QStringList{"general knowledge", "History"} << "History";
    QTest::newRow("override replaces") << "Politics" << QStringList{"Politics", "Geography"} << "Geography";
    QTest::newRow("override leaves out") << "Animals" << QStringList{"Animals", ""} << "";
    QTest::newRow("override of another category") << "Animals" << QStringList{"Politics", "Sports"} << "Science";
}

void TestQuestionTool::mapsTriviaCategories()
{
    QFETCH(QString, theirs);
    QFETCH(QStringList, overrides);
    QFETCH(QString, ours);
    QHash<QString, QString> mapping;
    // Walks the list in steps of two. The test on index + 1 keeps the second half of each pair in
    // range and also copes with an empty list.
    for (qsizetype index = 0; index + 1 < overrides.size(); index += 2)
        mapping.insert(overrides.at(index), overrides.at(index + 1));
    QCOMPARE(MapTriviaCategory(theirs, mapping), ours);
}

void TestQuestionTool::parsesImportArguments()
{
    const ImportOptions csv = ParseImportArguments({"--from", "csv", "in.csv", "--to", "out.db"});
    QCOMPARE(csv.format, ImportFormat::Csv);
    QCOMPARE(csv.input, QStringLiteral("in.csv"));
    QCOMPARE(csv.output, QStringLiteral("out.db"));
    QVERIFY(csv.category.isEmpty());
    QVERIFY(csv.mapping.isEmpty());

    // The input comes first here and the options after it, so the order of the arguments must not
    // matter. The ending of "out.TXT" is recognised in capitals.
    const ImportOptions trivia =
        ParseImportArguments({"in.json", "--to", "out.TXT", "--from", "opentdb", "--category", "arts & literature",
                              "--map", "Politics = sports", "--map", "General Knowledge="});
    QCOMPARE(trivia.format, ImportFormat::OpenTrivia);
    QCOMPARE(trivia.input, QStringLiteral("in.json"));
    QCOMPARE(trivia.output, QStringLiteral("out.TXT"));
    // Names of our categories may be typed in any letter case and are stored in their proper
    // spelling.
    QCOMPARE(trivia.category, QStringLiteral("Arts & Literature"));
    // Spaces around "=" are dropped and "sports" becomes "Sports". Nothing after "=" is valid and
    // stored as an empty string, which leaves that category out.
    QCOMPARE(trivia.mapping, (QHash<QString, QString>{{"Politics", "Sports"}, {"General Knowledge", QString()}}));
}

void TestQuestionTool::refusesImportArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("nothing") << QStringList();
    QTest::newRow("no --from") << QStringList{"in.csv", "--to", "out.db"};
    QTest::newRow("unknown format") << QStringList{"--from", "xml", "in.xml", "--to", "out.db"};
    QTest::newRow("no input") << QStringList{"--from", "csv", "--to", "out.db"};
    QTest::newRow("two inputs") << QStringList{"--from", "csv", "a.csv", "b.csv", "--to", "out.db"};
    QTest::newRow("no output") << QStringList{"--from", "csv", "in.csv"};
    QTest::newRow("--to without value") << QStringList{"--from", "csv", "in.csv", "--to"};
    QTest::newRow("output neither table nor source") << QStringList{"--from", "csv", "in.csv", "--to", "out.csv"};
    // A repeated --to is refused instead of letting the last one win, because one of the two files
    // would silently not be written.
    QTest::newRow("--to twice") << QStringList{"--from", "csv", "in.csv", "--to", "a.db", "--to", "b.db"};
    QTest::newRow("unknown option") << QStringList{"--from", "csv", "in.csv", "--to", "out.db", "--force"};
    QTest::newRow("unknown category")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--category", "Cooking"};
    QTest::newRow("map without =") << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "Art"};
    // The left side of "=" must not be empty, unlike the right side, which may be.
    QTest::newRow("map without source")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "=Music"};
    QTest::newRow("map to unknown category")
        << QStringList{"--from", "opentdb", "in.json", "--to", "o.db", "--map", "Art=Cooking"};
    // --category and --map select by the category that comes with an Open Trivia DB question. CSV
    // records have none, so the options are refused rather than ignored.
    QTest::newRow("category for CSV") << QStringList{"--from", "csv", "in.csv", "--to", "o.db", "--category", "Music"};
    QTest::newRow("map for CSV") << QStringList{"--from", "csv", "in.csv", "--to", "o.db", "--map", "Art=Music"};
    // The slash at the end marks a folder, which gets one table per category. CSV records carry no
    // category to divide them by.
    QTest::newRow("CSV into a folder") << QStringList{"--from", "csv", "in.csv", "--to", "tables/"};
}

void TestQuestionTool::refusesImportArguments()
{
    QFETCH(QStringList, arguments);
    QVERIFY_THROWS_EXCEPTION(UsageError, ParseImportArguments(arguments));
}

void TestQuestionTool::checkFindsEachFault_data()
{
    QTest::addColumn<int>("count");
    // Field 0 is the question, 1 the correct answer and 2 to 4 are wrong answers 1 to 3, so field
    // 4 shows up in messages as "wrong answer 3".
    QTest::addColumn<int>("field"); // of record 5; -1 leaves the records as they are
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");
    const QString at = QStringLiteral("t.db: record 5: ");
    QTest::newRow("all well") << 35 << -1 << QString() << QStringList();
    // 34 is one below the smallest sufficient number; the other rows use exactly 35, which raises
    // no complaint.
    QTest::newRow("too few records")
        << 34 << -1 << QString()
        << QStringList{"t.db: too few records (34); a game can ask up to 35 questions of a category, so at least "
                       "35 are needed"};
    QTest::newRow("empty question") << 35 << 0 << "" << QStringList{at + "the question is empty"};
    // A text of nothing but spaces counts as empty.
    QTest::newRow("blank answer") << 35 << 1 << "   " << QStringList{at + "the correct answer is empty"};
    QTest::newRow("empty wrong answer") << 35 << 4 << "" << QStringList{at + "wrong answer 3 is empty"};
    // An identical answer gets a message of its own, because the game would accept it as correct.
    // The row below differs in case and a leading space, which confuses players but not the
    // comparison.
    QTest::newRow("wrong answer is the correct one")
        << 35 << 3 << "Right 5"
        << QStringList{at + "wrong answer 2 is the same as the correct answer, " + CountedCorrect};
    QTest::newRow("wrong answer looks like the correct one")
        << 35 << 2 << " right 5"
        << QStringList{at + "wrong answer 1 looks the same as the correct answer " + LooksTheSame};
    QTest::newRow("wrong answers the same") << 35 << 4 << "Wrong A 5"
                                            << QStringList{at + "wrong answer 3 is the same as wrong answer 1"};
    QTest::newRow("wrong answers look the same")
        << 35 << 3 << "WRONG A 5 "
        << QStringList{at + "wrong answer 2 looks the same as wrong answer 1 " + LooksTheSame};
    // Case and surrounding spaces are ignored when answers are compared, but the second space
    // inside this one makes it a different text.
    QTest::newRow("different inside is different") << 35 << 3 << "Wrong  A 5" << QStringList();
    QTest::newRow("question too long")
        << 35 << 0 << letters(151)
        << QStringList{at + "the question is 151 characters long; at most 150 fit on the board"};
    // The limits are inclusive: 150 characters for a question and 50 for an answer pass, one more
    // does not.
    QTest::newRow("question just fits") << 35 << 0 << letters(150) << QStringList();
    QTest::newRow("answer too long")
        << 35 << 1 << letters(51)
        << QStringList{at + "the correct answer is 51 characters long; at most 50 fit on the board"};
    QTest::newRow("wrong answer too long")
        << 35 << 3 << letters(51)
        << QStringList{at + "wrong answer 2 is 51 characters long; at most 50 fit on the board"};
    QTest::newRow("answer just fits") << 35 << 2 << letters(50) << QStringList();
    // Each of these characters takes two QChars, so the text has a size() of 100. It passes
    // because the check counts characters and not QChars.
    QTest::newRow("wide characters count once") << 35 << 1 << QString(QStringLiteral("\U0001F600")).repeated(50)
                                                << QStringList();
    // Repeated questions are matched without case and surrounding spaces, and the later record is
    // the one reported.
    QTest::newRow("question repeated")
        << 35 << 0 << "  quiz QUESTION 2 " << QStringList{at + "the question repeats the one of record 2"};
    // One more question mark is enough to avoid the problem. Looser matches are left to the
    // warnings in checkWarns.
    QTest::newRow("similar question is no repeat") << 35 << 0 << "Quiz question 2?" << QStringList();
}

void TestQuestionTool::checkFindsEachFault()
{
    QFETCH(int, count);
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, problems);
    QList<QuestionRecord> records = MarkedQuestions(count);
    // Record 5 in the messages is element 4 of the list. A field of -1 leaves the list untouched,
    // for the rows that are about its length.
    if (field >= 0)
        SetQuestionField(records[4], field, text);
    QStringList found;
    // The records are checked in memory, but with the numbering of a table, so the messages say
    // "record 5" where a source would give a line.
    for (const CheckProblem &problem : CheckRecords(records, RecordNumbering::TableRecords))
        found.append(ProblemLine(QStringLiteral("t.db"), records, problem, RecordNumbering::TableRecords));
    QCOMPARE(found, problems);
}

void TestQuestionTool::checkReportsEveryFaultOfBrokenSource()
{
    const QString file = path(QStringLiteral("Broken.txt"));
    writeFile(file, BrokenSource);
    const FileCheck result = CheckQuestionFile(file);
    QCOMPARE(result.recordCount, 6);
    QCOMPARE(result.problems,
             (QStringList{file + ": too few records (6); a game can ask up to 35 questions of a category, so at "
                                 "least 35 are needed",
                          file + ":4: wrong answer 1 is the same as the correct answer, " + CountedCorrect,
                          file + ":12: wrong answer 3 looks the same as wrong answer 1 " + LooksTheSame,
                          file + ":14: the question is empty",
                          file + ":18: wrong answer 3 is the same as wrong answer 1",
                          file + ":20: the question is 151 characters long; at most 150 fit on the board",
                          file + ":21: the correct answer is 51 characters long; at most 50 fit on the board",
                          file + ":30: wrong answer 2 looks the same as the correct answer " + LooksTheSame,
                          file + ":33: the question repeats the one of line 2"}));
}

void TestQuestionTool::checkReportsEveryFaultOfBrokenTable()
{
    // Rows 1..6 carry the faults; rowids 7..40 are sound questions.
    const QString insert = QStringLiteral("INSERT INTO questions VALUES (%1)");
    // arg() returns a new string, so the same template serves each row. The quotes are part of the
    // SQL; that lets the second row hold a real NULL instead of a text.
    QStringList sql = {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)"),
                       insert.arg("'Capital of Peru?', 'Lima', 'Lima', 'Quito', 'Cusco'"),
                       insert.arg("'Largest desert?', 'Sahara', 'Gobi', NULL, 'Kalahari'"),
                       insert.arg("'', 'Four', 'Three', 'Five', 'three '"),
                       insert.arg(QStringLiteral("'%1', 'Yes', 'No', 'No', '%2'").arg(letters(160), letters(60))),
                       insert.arg("'Red planet?', 'Mars', 'Venus', 'mars', 'Earth'"),
                       insert.arg("'capital of peru? ', 'Lima', 'Bogota', 'Quito', 'La Paz'")};
    // Six faulty rows and 29 sound ones make 35, exactly the minimum, so no complaint about too
    // few records gets into the expected list.
    for (const QuestionRecord &record : MarkedQuestions(29))
        sql.append(insert.arg(QStringLiteral("'%1', '%2', '%3', '%4', '%5'")
                                  .arg(record.question, record.answer, record.wrong[0], record.wrong[1],
                                       record.wrong[2])));
    const QString file = path(QStringLiteral("Broken.db"));
    WriteSqlite(file, sql);
    const FileCheck result = CheckQuestionFile(file);
    QCOMPARE(result.recordCount, 35);
    // Problems come by record, and within record 4 the lengths are reported before the comparison
    // of its answers. The NULL in record 2 is reported as an empty answer; it does not end the
    // check.
    QCOMPARE(result.problems,
             (QStringList{file + ": record 1: wrong answer 1 is the same as the correct answer, " + CountedCorrect,
                          file + ": record 2: wrong answer 2 is empty",
                          file + ": record 3: the question is empty",
                          file + ": record 3: wrong answer 3 looks the same as wrong answer 1 " + LooksTheSame,
                          file + ": record 4: the question is 160 characters long; at most 150 fit on the board",
                          file + ": record 4: wrong answer 3 is 60 characters long; at most 50 fit on the board",
                          file + ": record 4: wrong answer 2 is the same as wrong answer 1",
                          file + ": record 5: wrong answer 2 looks the same as the correct answer " + LooksTheSame,
                          file + ": record 6: the question repeats the one of record 1"}));
}

void TestQuestionTool::checkReportsUnreadableFiles()
{
    WriteSqlite(path(QStringLiteral("Narrow.db")),
                {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2)")});
    const FileCheck narrow = CheckQuestionFile(path(QStringLiteral("Narrow.db")));
    // The table has no rows either, but a file that cannot be read as questions yields that one
    // problem and no further complaint about too few records.
    QCOMPARE(narrow.problems.size(), 1);
    QVERIFY2(narrow.problems.at(0).startsWith(path(QStringLiteral("Narrow.db")) + QStringLiteral(": "))
                 && narrow.problems.at(0).contains(QStringLiteral("4 fields")),
             qPrintable(narrow.problems.at(0)));

    writeFile(path(QStringLiteral("Cut.txt")), "Q: Where?\nA: Here\nW: There\n\nQ: Next\n");
    QCOMPARE(CheckQuestionFile(path(QStringLiteral("Cut.txt"))).problems,
             QStringList{path(QStringLiteral("Cut.txt")) + QStringLiteral(":4: the record that starts on line 1 has 3 "
                                                                          "of its 5 lines")});

    const FileCheck missing = CheckQuestionFile(path(QStringLiteral("Missing.db")));
    QCOMPARE(missing.problems.size(), 1);
    QVERIFY(missing.problems.at(0).startsWith(path(QStringLiteral("Missing.db")) + QStringLiteral(": ")));
    // Checking a file that is not there must not leave an empty database behind.
    QVERIFY(!QFile::exists(path(QStringLiteral("Missing.db"))));
}

void TestQuestionTool::checkWarns_data()
{
    QTest::addColumn<QByteArray>("first"); // One.txt
    QTest::addColumn<QByteArray>("second"); // Two.txt, checked after One.txt
    QTest::addColumn<QStringList>("warnings"); // "@" stands for the test's folder
    const QString giveaway = QStringLiteral("@/One.txt:2: warning: the question's word \"%1\" is in the correct answer "
                                            "and in no wrong answer, which gives the answer away");
    const QString repeat = QStringLiteral("warning: the question asks what the one of %1 asks (compared without "
                                          "letter case, punctuation and small words)");
    const QByteArray planet = sourceRecord("Which planet is known as the Red Planet?", "Mars", "Venus", "Jupiter",
                                           "Mercury");
    QTest::newRow("shared word") << NileRecord << QByteArray() << QStringList{giveaway.arg("Nile")};
    // "dam" is in the question and in the correct answer, but in the wrong answers too, so it
    // gives nothing away.
    QTest::newRow("word shared with a wrong answer too")
        << sourceRecord("Which dam holds back Lake Nasser?", "Aswan Dam", "Hoover Dam", "Kariba Dam", "Itaipu Dam")
        << QByteArray() << QStringList();
    // The question and the answer share just the word "the", which is too common to count.
    QTest::newRow("small words")
        << sourceRecord("Which band sang of the yellow submarine?", "The Beatles", "Queen", "Oasis", "Blur")
        << QByteArray() << QStringList();
    // "raced" and "Racing" are taken for the same word after their endings are removed. The
    // warning quotes the form used in the question.
    QTest::newRow("simple endings are the same word")
        << sourceRecord("Which boats raced for the first America's Cup?", "Racing schooners", "Rowing eights",
                        "Steam launches", "Motor cruisers")
        << QByteArray() << QStringList{giveaway.arg("raced")};
    // The comparison by word stem applies to wrong answers as well: "Racing dinghies" takes the
    // giveaway back.
    QTest::newRow("same word by its ending in a wrong answer")
        << sourceRecord("Which boats raced for the first America's Cup?", "Racing schooners", "Rowing eights",
                        "Racing dinghies", "Motor cruisers")
        << QByteArray() << QStringList();
    QTest::newRow("wrong answer part of the correct one")
        << sourceRecord("What is the capital of India?", "New Delhi", "Delhi", "Mumbai", "Kolkata") << QByteArray()
        << QStringList{"@/One.txt:3: warning: wrong answer 1 \"Delhi\" is part of the correct answer \"New Delhi\""};
    QTest::newRow("wrong answer holds the correct one")
        << sourceRecord("Which US state has Atlanta as its capital?", "Georgia", "Alabama", "Florida",
                        "South Georgia")
        << QByteArray()
        << QStringList{"@/One.txt:5: warning: wrong answer 3 \"South Georgia\" holds the correct answer "
                       "\"Georgia\" as a whole word"};
    // "Mali" occurs inside "Somalia" when letter case is ignored, but not as a word of its own, so
    // plain substring search would warn here without reason.
    QTest::newRow("part of a word is no whole word")
        << sourceRecord("Which country is Timbuktu in?", "Mali", "Somalia", "Niger", "Chad") << QByteArray()
        << QStringList();
    // The later file in the order of checking gets the warning, and it points back to the first
    // place the question was asked.
    QTest::newRow("repeat in another file")
        << planet << sourceRecord("which planet is KNOWN as the red planet", "Mars", "Venus", "Saturn", "Earth")
        << QStringList{"@/Two.txt:1: " + repeat.arg("@/One.txt:1")};
    QTest::newRow("repeat in other words of one file")
        << planet + "\n" + sourceRecord("Which planet is known as the red planet!", "Mars", "Venus", "Saturn", "Earth")
        << QByteArray() << QStringList{"@/One.txt:7: " + repeat.arg("@/One.txt:1")};
    // An exact repeat inside one file is already listed among the problems and is not reported a
    // second time as a warning.
    QTest::newRow("same text twice in one file is a problem, not a warning")
        << planet + "\n" + planet << QByteArray() << QStringList();
    // "under" and "over" turn one question into another, so they must not be among the small words
    // that are ignored.
    QTest::newRow("questions that differ in a word")
        << sourceRecord("In golf, what is one stroke under par called?", "Birdie", "Bogey", "Eagle", "Albatross")
        << sourceRecord("In golf, what is one stroke over par called?", "Bogey", "Birdie", "Eagle", "Albatross")
        << QStringList();
}

void TestQuestionTool::checkWarns()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, warnings);
    writeFile(path(QStringLiteral("One.txt")), first);
    // Rows with a single file leave this one empty. It is checked all the same and must add no
    // warnings.
    writeFile(path(QStringLiteral("Two.txt")), second);
    const CheckResult result = CheckQuestionFiles(
        {ReadQuestionFile(path(QStringLiteral("One.txt"))), ReadQuestionFile(path(QStringLiteral("Two.txt")))}, 1);
    // Warnings are kept per file in the order the files were given, so joining the two lists puts
    // those of One.txt first. replaceInStrings() changes the fetched list itself and returns it.
    QCOMPARE(result.files.at(0).warnings + result.files.at(1).warnings,
             warnings.replaceInStrings(QStringLiteral("@"), m_dir->path()));
    // No allow-list was written into the folder, so nothing can have been silenced.
    QCOMPARE(result.allowed, 0);
}

void TestQuestionTool::allowListKeepsRecordsQuiet()
{
    writeFile(path(QStringLiteral("Rivers.txt")),
              NileRecord + "\n" + sourceRecord("What is the capital of India?", "New Delhi", "Delhi", "Mumbai", "Goa"));
    writeFile(path(QStringLiteral("allowed-warnings.txt")),
              "# kept on purpose\n"
              "\n"
              "  which river flows through   the Nile valley? | the valley is named after the river\n"
              "What is the capital of India?\n");
    // The allow-list is not passed in: it is found by its name in the folder of the checked file.
    // Of the two warnings the first is silenced and counted, and the second stays.
    const CheckResult result = CheckQuestionFiles({ReadQuestionFile(path(QStringLiteral("Rivers.txt")))}, 1);
    QCOMPARE(result.files.at(0).warnings.size(), 1);
    QVERIFY(result.files.at(0).warnings.at(0).contains(QStringLiteral("\"Delhi\" is part of")));
    QCOMPARE(result.allowed, 1);
    QCOMPARE(result.allowListProblems,
             QStringList{path(QStringLiteral("allowed-warnings.txt"))
                         + ":4: an entry is the question, \" | \" and the reason its warnings are allowed"});

    // The allow-list lies among the sources but is none.
    QCOMPARE(runTool({"build", m_dir->path(), path(QStringLiteral("tables"))}).exitCode, 0);
    // One table per source is expected. An "allowed-warnings.db" here would mean that the list had
    // been taken for questions.
    QCOMPARE(QDir(path(QStringLiteral("tables"))).entryList(QDir::Files), QStringList{"Rivers.db"});
}

void TestQuestionTool::importsCsv_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("to a table") << "Imported.db";
    QTest::newRow("to a source") << "Imported.txt";
}

void TestQuestionTool::importsCsv()
{
    QFETCH(QString, output);
    // The second record brings both things that need tidying: spaces around an answer, and a line
    // break in a cell with spaces on either side, which together must shrink to a single space.
    writeFile(path(QStringLiteral("in.csv")),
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
    // The ending of the output name decides the format that was written and so the reader to use;
    // the expected records are the same for both.
    const QList<QuestionRecord> written = output.endsWith(QLatin1String(".db")) ? ReadQuestionTable(options.output)
                                                                                : ReadQuestionSource(options.output);
    QCOMPARE(flat(written), expected);
    QCOMPARE(SummaryLines(summary, options), QStringList{options.output + QStringLiteral(": 2 questions written")});
}

void TestQuestionTool::importsOpenTriviaByCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("mapping");
    QTest::addColumn<QStringList>("questions");
    // Counts usable questions that do have a category of ours, but not the chosen one. Those
    // without a category go under `unmapped` instead, so each of the four usable questions lands
    // in exactly one group.
    QTest::addColumn<int>("otherCategory");
    QTest::addColumn<QStringList>("unmapped");
    QTest::newRow("all mapped categories")
        << QString() << QStringList() << QStringList{GasQuestion, QuixoteQuestion, WallQuestion} << 0
        << QStringList{"General Knowledge"};
    // One question is written, the Books and the History question make the 2 of other categories,
    // and the General Knowledge one is unmapped: 1 + 2 + 1 = 4.
    QTest::newRow("one category") << "Science" << QStringList() << QStringList{GasQuestion} << 2
                                  << QStringList{"General Knowledge"};
    // The mapping turns the General Knowledge question into a History one. It comes first because
    // the order of the results is kept, not that of the categories.
    QTest::newRow("mapped in") << "History" << QStringList{"General Knowledge", "History"}
                               << QStringList{WebQuestion, WallQuestion} << 2 << QStringList();
    // Mapping to an empty name puts a category among the unmapped ones, next to those that never
    // had a place. The names are expected in alphabetical order.
    QTest::newRow("mapped out") << QString() << QStringList{"Science & Nature", ""}
                                << QStringList{QuixoteQuestion, WallQuestion} << 0
                                << QStringList{"General Knowledge", "Science & Nature"};
}

void TestQuestionTool::importsOpenTriviaByCategory()
{
    QFETCH(QString, category);
    QFETCH(QStringList, mapping);
    QFETCH(QStringList, questions);
    QFETCH(int, otherCategory);
    QFETCH(QStringList, unmapped);
    writeFile(path(QStringLiteral("answer.json")), TriviaJson);
    ImportOptions options;
    options.format = ImportFormat::OpenTrivia;
    options.input = path(QStringLiteral("answer.json"));
    // The name ends in ".db", so the chosen questions go into this one table whatever their
    // categories are.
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
    // The same 2 in each row, because unsuitable questions are sorted out before categories are
    // looked at.
    QCOMPARE(summary.notMultipleChoice, 2);
    QCOMPARE(summary.otherCategory, otherCategory);
    QCOMPARE(summary.unmapped.keys(), unmapped);
}

void TestQuestionTool::failedImportWritesNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("category");
    // The message is compared as a beginning, so rows may stop where the JSON parser's own words
    // or further advice follow.
    QTest::addColumn<QString>("message"); // after the input file's path
    QTest::newRow("CSV with a short record")
        << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\nQ1,A1,W1,W2,W3\nQ2,A2,X1\n") << "Old.db" << ""
        << ":3: the record has 3 fields; it needs 5 (Question,Answer,Wrong1,Wrong2,Wrong3)";
    // A valid file without records is an error as well, since writing it would replace the old
    // output with an empty table.
    QTest::newRow("CSV without questions") << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\n")
                                           << "Old.txt" << "" << ": no questions to import";
    QTest::newRow("CSV not UTF-8") << "csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\nQ\xE9,A,B,C,D\n")
                                   << "Old.txt" << "" << ": the file is not valid UTF-8 text";
    QTest::newRow("JSON syntax error") << "opentdb" << QByteArray("{\"results\": [\n  {\"type\": multiple}\n]}")
                                       << "Old.txt" << "" << ":2: ";
    // The file does hold usable questions, but none for Sports. The message names the category to
    // make that clear.
    QTest::newRow("JSON without the category") << "opentdb" << TriviaJson << "Old.db" << "Sports"
                                               << ": no questions to import in Sports";
    // An empty result list has its reason in the response code, which is therefore part of the
    // message.
    QTest::newRow("JSON answer without questions")
        << "opentdb" << QByteArray("{\"response_code\": 1, \"results\": []}") << "Old.db" << ""
        << ": no questions to import; the Open Trivia DB answered with response code 1 (1: not enough questions "
           "for the query, 5: too many requests)";
}

void TestQuestionTool::failedImportWritesNothing()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, input);
    QFETCH(QString, output);
    QFETCH(QString, category);
    QFETCH(QString, message);
    // The input name has no ending, so its format can come from --from alone.
    writeFile(path(QStringLiteral("input")), input);
    // The output exists beforehand. Finding its old content afterwards shows that a failed import
    // neither truncates nor replaces it.
    writeFile(path(output), "old content");
    // Taken after both files are written, hidden ones included, so a temporary file left by the
    // failed import would show up in the comparison at the end.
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
    QCOMPARE(readFile(path(output)), QByteArray("old content"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestQuestionTool::exportsTableAsCsv()
{
    QList<QuestionRecord> records = MarkedQuestions(2);
    records[0].answer = QStringLiteral("Yes, really");
    records[0].wrong[1] = QStringLiteral("Say \"when\"");
    records[1].question = QStringLiteral("Two\nlines");
    records[1].wrong[2] = QStringLiteral("Café");
    WriteTable(QDir(m_dir->path()), QStringLiteral("Small.db"), records);
    ExportQuestionTable(path(QStringLiteral("Small.db")), path(QStringLiteral("small.csv")));
    // The file begins with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. The accented letter follows as two UTF-8 bytes.
    QCOMPARE(readFile(path(QStringLiteral("small.csv"))),
             QByteArray("\xEF\xBB\xBFQuestion,Answer,Wrong1,Wrong2,Wrong3\r\n"
                        "Quiz question 1,\"Yes, really\",Wrong A 1,\"Say \"\"when\"\"\",Wrong C 1\r\n"
                        "\"Two\nlines\",Right 2,Wrong A 2,Wrong B 2,Caf\xC3\xA9\r\n"));
    // Reading the export back gives the original records, so the mark at the start does not spoil
    // the first header name.
    QCOMPARE(flat(ReadQuestionCsv(path(QStringLiteral("small.csv")))), flat(records));
}

void TestQuestionTool::toolExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    // 0 means done, warnings included; 1 means that something is wrong with the files; 2 means
    // that the command line cannot be carried out as given.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // a line the tool prints on stdout or stderr
    QTest::newRow("no command") << QStringList() << 2 << "usage: askwright-questions build SOURCE-FOLDER TABLE-FOLDER";
    QTest::newRow("check passes") << QStringList{"check", "@/Good.txt"} << 0 << "@/Good.txt: 35 records, no problems";
    QTest::newRow("check finds problems") << QStringList{"check", "@/Good.txt", "@/Broken.txt"} << 1
                                          << "@/Broken.txt:14: the question is empty";
    QTest::newRow("check warns") << QStringList{"check", "@/Warned.txt"} << 0 << "1 warning";
    // --strict turns the exit code of a run with warnings from 0 into 1. The file and its output
    // are otherwise those of the row above.
    QTest::newRow("check --strict fails on warnings")
        << QStringList{"check", "--strict", "@/Warned.txt"} << 1
        << "@/Warned.txt:2: warning: the question's word \"Nile\" is in the correct answer and in no wrong answer, "
           "which gives the answer away";
    // The same questions lie in a folder with an allow-list that names the one at fault. An
    // allowed warning does not count against --strict.
    QTest::newRow("check --strict passes allowed records")
        << QStringList{"check", "--strict", "@/allowed/Warned.txt"} << 0
        << "0 warnings, 1 more allowed by allowed-warnings.txt";
    // The leading spaces belong to the line: it is a later line of the usage text, indented to
    // stand under the first command.
    QTest::newRow("check without files") << QStringList{"check"} << 2
                                         << "       askwright-questions check [--strict] FILE...";
    // The file exists and is faulty, but its ending already rules it out for this command, hence 2
    // and not 1.
    QTest::newRow("check of a CSV file") << QStringList{"check", "@/bad.csv"} << 2
                                         << "askwright-questions: @/bad.csv: check reads question tables (.db) and "
                                            "sources (.txt) only";
    QTest::newRow("import") << QStringList{"import", "--from", "csv", "@/good.csv", "--to", "@/New.db"} << 0
                            << "@/New.db: 1 question written";
    QTest::newRow("import of bad CSV") << QStringList{"import", "--from", "csv", "@/bad.csv", "--to", "@/New.db"} << 1
                                       << "@/bad.csv:2: a quoted field is never closed (a closing \" is missing)";
    // good.csv would import without trouble; the name of the output is what makes this a usage
    // error.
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

void TestQuestionTool::toolExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    // All files are written for each row, whether its command uses them or not, so the rows differ
    // in nothing but their arguments.
    WriteQuestionSource(path(QStringLiteral("Good.txt")), MarkedQuestions(35));
    writeFile(path(QStringLiteral("Broken.txt")), BrokenSource);
    const QList<QuestionRecord> warned = ParseQuestionSource(QString::fromUtf8(NileRecord), QString())
                                         + MarkedQuestions(35);
    WriteQuestionSource(path(QStringLiteral("Warned.txt")), warned);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("allowed")));
    WriteQuestionSource(path(QStringLiteral("allowed/Warned.txt")), warned);
    // Cuts the question out of the record: mid() skips the three characters of "Q: " and stops
    // before the first line break.
    writeFile(path(QStringLiteral("allowed/allowed-warnings.txt")),
              NileRecord.mid(3, NileRecord.indexOf('\n') - 3) + " | named after the river\n");
    writeFile(path(QStringLiteral("good.csv")), "Question,Answer,Wrong1,Wrong2,Wrong3\nQ,A,B,C,D\n");
    writeFile(path(QStringLiteral("bad.csv")), "Question,Answer,Wrong1,Wrong2,Wrong3\n\"Q,A,B,C,D\n");
    arguments.replaceInStrings(QStringLiteral("@"), m_dir->path());
    output.replace(QStringLiteral("@"), m_dir->path());

    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The expected text has to be a complete line of the output; a part of a longer line does not
    // count.
    QVERIFY2(run.output.split(QLatin1Char('\n')).contains(output), qPrintable(run.output));
    // A run that ends in 1 or 2 must not have created the table it was asked to write.
    if (exitCode != 0)
        QVERIFY(!QFile::exists(path(QStringLiteral("New.db"))));
}

void TestQuestionTool::installsEachKindOfSource_data()
{
    QTest::addColumn<QString>("source"); // a .db source is written from MarkedQuestions(3)
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("table");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QTest::newRow("table") << "Class.db" << QByteArray() << "History" << "History.db";
    // The category may be written with "and" for "&" and in small letters. The table's file name
    // leaves out both the spaces and the sign.
    QTest::newRow("source") << "Class.txt" << FormatQuestionSource(MarkedQuestions(3), QString()).toUtf8()
                            << "arts and literature" << "ArtsLiterature.db";
    QTest::newRow("CSV") << "Class.csv" << spreadsheetText(header, QLatin1Char(',')).toUtf8() << "Sports"
                         << "Sports.db";
    QTest::newRow("semicolons, lower-case header")
        << "Class.csv" << spreadsheetText(QStringLiteral("question;answer;wrong1;wrong2;wrong3"), QLatin1Char(';')).toUtf8()
        << "GEOGRAPHY" << "Geography.db";
    // The name still says .csv. Encoding and separator have to be recognised from the content, the
    // first by its byte order mark and the second by the header line.
    QTest::newRow("UTF-16 with tabs (Unicode text)")
        << "Class.csv" << QByteArray(utf16.encode(spreadsheetText(QString(header).replace(',', '\t'), '\t')))
        << "Music" << "Music.db";
}

void TestQuestionTool::installsEachKindOfSource()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, category);
    QFETCH(QString, table);
    // Empty bytes mark the one row whose source is a table, which has to be built by SQLite
    // instead of being written as text.
    if (bytes.isEmpty())
        WriteTable(QDir(m_dir->path()), source, MarkedQuestions(3));
    else
        writeFile(path(source), bytes);
    const ToolRun run = runTool({"install", path(source), "--category", category});
    QCOMPARE(run.exitCode, 0);
    // The user's folder does not exist before this run, so the install also has to create it.
    const QString installed = userFolder() + QLatin1Char('/') + table;
    QVERIFY2(run.output.contains(QStringLiteral(": 3 questions installed as %1\n").arg(installed)), qPrintable(run.output));
    // Three questions are enough for short games, so they only warn.
    QVERIFY2(run.output.contains(QStringLiteral("warning: 3 questions are enough for games of up to 3 questions per "
                                                "category")),
             qPrintable(run.output));
    QCOMPARE(flat(ReadQuestionTable(installed)), flat(MarkedQuestions(3)));
    // Hidden files are listed as well, so the installed table must be the one thing the install
    // leaves in the folder.
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{table});
}

void TestQuestionTool::refusedInstallWritesNothing_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("lines"); // "@" stands for the source's path
    QList<QuestionRecord> faulty = MarkedQuestions(3);
    faulty[0].answer.clear();
    faulty[2].wrong[1] = faulty[2].answer;
    QTest::newRow("every fault listed")
        << "Class.txt" << FormatQuestionSource(faulty, QString()).toUtf8() << "History" << 1
        << QStringList{"@:2: the correct answer is empty",
                       "@:16: wrong answer 2 is the same as the correct answer, so the game would count it as correct",
                       "@: nothing installed; mend the problems above first"};
    // Two questions is the least a game asks of a category. A table of three is installed with a
    // warning, but one of a single question could not serve any game.
    QTest::newRow("one question")
        << "Class.txt" << FormatQuestionSource(MarkedQuestions(1), QString()).toUtf8() << "History" << 1
        << QStringList{"@: too few records (1); a game asks at least 2 questions of a category"};
    QTest::newRow("Latin-1 CSV")
        << "Class.csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\r\nQu\xE9?,Oui,Non,Si,Ja\r\n") << "History"
        << 1
        << QStringList{"@: the file is not valid UTF-8 text; save it from the spreadsheet as \"CSV UTF-8\" "
                       "(LibreOffice: \"Text CSV\" with the character set \"Unicode (UTF-8)\")"};
    // The questions are fine, but the category does not exist. That is a mistake in the command
    // line, so the code is 2 and not 1.
    QTest::newRow("unknown category")
        << "Class.txt" << FormatQuestionSource(MarkedQuestions(3), QString()).toUtf8() << "Cooking" << 2
        << QStringList{"askwright-questions: --category: \"Cooking\" is not one of our categories (Arts & Literature, "
                       "Entertainment, Geography, History, Music, Science, Sports)"};
}

void TestQuestionTool::refusedInstallWritesNothing()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, category);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    writeFile(path(source), bytes);
    QVERIFY(QDir().mkpath(userFolder()));
    // Stands for a table installed earlier. It need not be a real database, since a refused
    // install has no business changing it; any change at all shows in the comparison of the bytes.
    writeFile(userFolder() + QStringLiteral("/History.db"), "the old table");

    const ToolRun run = runTool({"install", path(source), "--category", category});
    QCOMPARE(run.exitCode, exitCode);
    const QStringList printed = run.output.split(QLatin1Char('\n'));
    // "@" is the path of the source itself here, not of the test's folder as in the other tests.
    for (const QString &line : lines.replaceInStrings(QStringLiteral("@"), path(source)))
        QVERIFY2(printed.contains(line), qPrintable(run.output));
    QCOMPARE(readFile(userFolder() + QStringLiteral("/History.db")), QByteArray("the old table"));
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"History.db"});
}

void TestQuestionTool::installReplacesAndUninstallRemoves()
{
    WriteQuestionSource(path(QStringLiteral("First.txt")), MarkedQuestions(3, QStringLiteral("First")));
    WriteQuestionSource(path(QStringLiteral("Second.txt")), MarkedQuestions(4, QStringLiteral("Second")));
    QCOMPARE(runTool({"install", path(QStringLiteral("First.txt")), "--category", "History"}).exitCode, 0);
    // A table of the category under another letter case goes too.
    writeFile(userFolder() + QStringLiteral("/history.DB"), "another History table");
    // The second install has to remove "history.DB" as well as replace "History.db". Lookup
    // ignores letter case, so a leftover of the other spelling would be a second table for the
    // same category.
    QCOMPARE(runTool({"install", path(QStringLiteral("Second.txt")), "--category", "History"}).exitCode, 0);
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"History.db"});
    // Four questions with the other marker show that the table was replaced and not added to,
    // which would have made seven.
    QCOMPARE(flat(ReadQuestionTable(userFolder() + QStringLiteral("/History.db"))),
             flat(MarkedQuestions(4, QStringLiteral("Second"))));

    const ToolRun removed = runTool({"uninstall", "--category", "history"});
    QCOMPARE(removed.exitCode, 0);
    // The answer uses the proper spelling of the category although the request was in small
    // letters. It must come first in the output, which works because runTool() puts standard
    // output in front.
    QVERIFY2(removed.output.startsWith(QStringLiteral("History: removed %1/History.db\n").arg(userFolder())),
             qPrintable(removed.output));
    QVERIFY(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    const ToolRun nothing = runTool({"uninstall", "--category", "History"});
    // Having nothing to remove is reported as a failure, so a script can tell it from a removal.
    QCOMPARE(nothing.exitCode, 1);
    QCOMPARE(nothing.output,
             QStringLiteral("History: there is no table of yours to remove in %1\n").arg(userFolder()));

    // A class folder instead of the user's.
    QCOMPARE(runTool({"install", path(QStringLiteral("First.txt")), "--category", "Music", "--to", path("class")})
                 .exitCode,
             0);
    QVERIFY(QFile::exists(path(QStringLiteral("class/Music.db"))));
    QCOMPARE(runTool({"uninstall", "--category", "Music", "--to", path("class")}).exitCode, 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("class/Music.db"))));
}

void TestQuestionTool::listShowsTheTablesInUse()
{
    // Each change below covers one case of the list: no table, a short one, a replacement by the
    // user, and a user's table that cannot be used.
    const GameFolder game(35);
    game.remove(QStringLiteral("Science.db"));
    WriteTable(game.dir(), QStringLiteral("Music.db"), MarkedQuestions(20, QStringLiteral("Music")));
    QVERIFY(QDir().mkpath(userFolder()));
    // The user's table takes the place of the game's own History although its name is written in
    // small letters.
    WriteTable(QDir(userFolder()), QStringLiteral("history.db"), MarkedQuestions(40));
    // One question is too few to play, so the game keeps its own Sports.
    WriteTable(QDir(userFolder()), QStringLiteral("Sports.db"), MarkedQuestions(1));

    const ToolRun run = runTool({"list", "--game-dir", game.dir().path()});
    QCOMPARE(run.exitCode, 0);
    const QString gamePath = game.dir().absolutePath();
    // Patterns are used because the columns are padded with spaces; " +" accepts whatever width
    // they have. A table of 20 is listed with one problem and yet stays in use, while the user's
    // single Sports question is named as not used.
    const QStringList expected = {
        QStringLiteral("^Arts & Literature +game's own +35 questions +ok +%1/ArtsLiterature.db$").arg(gamePath),
        QStringLiteral("^History +yours +40 questions +ok +%1/history.db$").arg(userFolder()),
        QStringLiteral("^Music +game's own +20 questions +1 problem +%1/Music.db$").arg(gamePath),
        QStringLiteral("^Science +no table$"),
        QStringLiteral("^Sports +game's own +35 questions +ok +%1/Sports.db$").arg(gamePath),
        QStringLiteral("^%1/Sports.db: not used: ").arg(userFolder())};
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    // Seven categories, the table not used, and the end of the last line.
    QVERIFY2(lines.size() == 9, qPrintable(run.output));
    for (const QString &pattern : expected) {
        const QRegularExpression line(pattern);
        // It is enough that some line matches, so the order of the lines is not checked. On
        // failure the pattern is printed together with the whole output.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&line](const QString &l) { return line.match(l).hasMatch(); }),
                 qPrintable(pattern + QStringLiteral("\n") + run.output));
    }
}

void TestQuestionTool::mixedOpenTriviaAnswerFillsSeveralCategories_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<QString>("folder"); // where the tables go
    QTest::addColumn<QStringList>("lines");
    // Of the six results four are written, and these two lines account for the others. They are
    // expected from both commands.
    const QStringList leftOut = {
        "@/mixed.json: left out 1 question that is not multiple choice with three wrong answers",
        "@/mixed.json: left out 1 question of \"General Knowledge\", which has no category here; "
        "--map \"General Knowledge=CATEGORY\" takes them"};
    // No --category is given: an Open Trivia DB answer names the category of each question, so one
    // file can fill several tables.
    QTest::newRow("install") << QStringList{"install", "@/mixed.json"} << "@/home/askwright/questions"
                             << leftOut + QStringList{"History: 2 questions installed as @/home/askwright/questions/History.db",
                                                      "Sports: 2 questions installed as @/home/askwright/questions/Sports.db"};
    // The slash at the end tells the import that the output is a folder. The tables then carry the
    // same names as installed ones.
    QTest::newRow("import into a folder")
        << QStringList{"import", "--from", "opentdb", "@/mixed.json", "--to", "@/class/"} << "@/class"
        << leftOut + QStringList{"@/class/History.db: 2 questions written", "@/class/Sports.db: 2 questions written"};
}

void TestQuestionTool::mixedOpenTriviaAnswerFillsSeveralCategories()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QStringList, lines);
    writeFile(path(QStringLiteral("mixed.json")), MixedTriviaJson);
    const ToolRun run = runTool(arguments.replaceInStrings(QStringLiteral("@"), m_dir->path()));
    QCOMPARE(run.exitCode, 0);
    const QStringList printed = run.output.split(QLatin1Char('\n'));
    for (const QString &line : lines.replaceInStrings(QStringLiteral("@"), m_dir->path()))
        QVERIFY2(printed.contains(line), qPrintable(run.output));
    const QDir tables(folder.replace(QStringLiteral("@"), m_dir->path()));
    // Two tables and no third: categories without questions must not get an empty table.
    QCOMPARE(tables.entryList(QDir::Files | QDir::Hidden), (QStringList{"History.db", "Sports.db"}));
    // Within each table the questions keep the order they had in the answer, although the two
    // categories are mixed there.
    QCOMPARE(questionsOf(ReadQuestionTable(tables.filePath(QStringLiteral("History.db")))),
             (QStringList{"Which empire built Machu Picchu?", "In which year did the Berlin Wall fall?"}));
    QCOMPARE(questionsOf(ReadQuestionTable(tables.filePath(QStringLiteral("Sports.db")))),
             (QStringList{"Which sport uses a shuttlecock?", "How long is a marathon in kilometres?"}));
}

// The tool runs as a separate process and nothing here opens a window, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestQuestionTool)
#include "tst_questiontool.moc"
