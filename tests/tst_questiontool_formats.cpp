// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the quiz files teachers get from other programs (GIFT,
// Aiken, Moodle XML): what each keeps, what it leaves out and why, the
// category a file names, broken files, and telling the formats apart by
// what a file holds.
#include "aikenformat.h"
#include "commandline.h"
#include "convert.h"
#include "detectformat.h"
#include "giftformat.h"
#include "fixtures.h"
#include "moodlexmlformat.h"
#include "tablereader.h"
#include "questiontool.h"

#include <QTest>

namespace {

// The rows left out as "LINE: reason".
QStringList leftOutOf(const ReadQuestions &read)
{
    QStringList rows;
    for (const LeftOutRow &row : read.leftOut)
        rows.append(QStringLiteral("%1: %2").arg(row.line).arg(row.reason));
    return rows;
}

// Each row left out starts with the line expected and holds the words
// expected ("12: true/false").
void compareLeftOut(const ReadQuestions &read, const QStringList &expected)
{
    const QStringList rows = leftOutOf(read);
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const QString line = expected.at(index).section(QLatin1Char(':'), 0, 0);
        const QString words = expected.at(index).section(QLatin1Char(':'), 1).trimmed();
        QVERIFY2(rows.at(index).startsWith(line + QLatin1Char(':')) && rows.at(index).contains(words),
                 qPrintable(rows.at(index) + QStringLiteral(" (expected ") + expected.at(index) + QLatin1Char(')')));
    }
}

QList<int> linesOf(const QList<QuestionRecord> &records)
{
    QList<int> lines;
    for (const QuestionRecord &record : records)
        lines.append(record.line);
    return lines;
}

const QString MarsRecord = QStringLiteral("Which planet is known as the Red Planet?|Mars|Venus|Jupiter|Mercury");

} // namespace

class TestQuestionToolFormats : public QuestionToolTest
{
    Q_OBJECT

private Q_SLOTS:
    void readsGift_data();
    void readsGift();
    void readsAiken_data();
    void readsAiken();
    void readsMoodleXml_data();
    void readsMoodleXml();
    void refusesBrokenMoodleXml_data();
    void refusesBrokenMoodleXml();
    void detectsFormatByContent_data();
    void detectsFormatByContent();
    void importsByDetectedFormat_data();
    void importsByDetectedFormat();
    void readsFormatArgument_data();
    void readsFormatArgument();
};

void TestQuestionToolFormats::readsGift_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("category");

    // As Moodle's GIFT export writes it: a comment per question, a category
    // switch, titles, [html] texts and answers on lines of their own.
    QTest::newRow("Moodle export")
        << QStringLiteral("// question: 0  name: Switch category to $course$/top/Default for Science\n"
                          "$CATEGORY: $course$/top/Default for Science/Planets\n"
                          "\n"
                          "\n"
                          "// question: 12  name: Red planet\n"
                          "::Red planet::[html]<p>Which planet is known as the <b>Red</b> Planet?</p>{\n"
                          "\t=Mars#Right!\n"
                          "\t~Venus#No, that is the morning star.\n"
                          "\t~Jupiter\n"
                          "\t~Mercury\n"
                          "}\n"
                          "\n"
                          "// question: 13  name: Gas\n"
                          "::Gas::[moodle]Which gas do plants take in? {=Carbon dioxide ~Oxygen ~Nitrogen ~Helium}\n")
        << QStringList{MarsRecord, "Which gas do plants take in?|Carbon dioxide|Oxygen|Nitrogen|Helium"}
        << QList<int>{6, 14} << QStringList() << "Planets";
    QTest::newRow("escapes and comments")
        << QStringLiteral("// a comment before\n"
                          "What does 2 \\= 2 \\{ \\} mean\\: in \\~GIFT\\#? {\n"
                          "// a comment inside\n"
                          "=a\\~b ~c\\=d ~e\\#f ~g\\\\h }\n")
        << QStringList{"What does 2 = 2 { } mean: in ~GIFT#?|a~b|c=d|e#f|g\\h"} << QList<int>{2} << QStringList()
        << QString();
    QTest::newRow("missing word")
        << QStringLiteral("Mars is the {=fourth ~third ~fifth ~sixth} planet from the Sun.\n")
        << QStringList{"Mars is the _____ planet from the Sun.|fourth|third|fifth|sixth"} << QList<int>{1}
        << QStringList() << QString();
    QTest::newRow("other kinds left out")
        << (QStringLiteral("The Sun is a star. {T}\n\n"
                          "Grant is buried in Grant's tomb. {FALSE#No one is.}\n\n"
                          "Two plus two is {=four =4}.\n\n"
                          "Match the capitals. {=France -> Paris =Spain -> Madrid =Italy -> Rome}\n\n"
                          "When was Ulysses S. Grant born? {#1822:5}\n\n"
                          "Write about the sea. {}\n\n"
                          "Which are primes? {~%50%2 ~%50%3 ~%-100%4 ~%-100%6}\n\n"
                          "Which are even? {=2 =4 ~3 ~5}\n\n"
                          "A question without answers\n\n"
                          "An answer list never closed {=a ~b ~c ~d\n\n"
                          "Nothing right {~a ~b ~c ~d}\n\n")
            + MarsRecord.section('|', 0, 0) + QStringLiteral(" {=Mars ~Venus ~Jupiter ~Mercury}\n"))
        << QStringList{MarsRecord} << QList<int>{23}
        << QStringList{"1: true/false",     "3: true/false",        "5: short-answer",     "7: matching",
                       "9: numeric",        "11: essay",            "13: part marks",      "15: 2 answers are marked right",
                       "17: no answers",    "19: closing } is missing", "21: no answer is marked right"}
        << QString();
    QTest::newRow("too few and too many answers")
        << QStringLiteral("Three? {=a ~b ~c}\n\n"
                          "Six? {=a ~b ~c ~d ~e ~f}\n\n"
                          "Five, one wrong answer twice? {=a ~b ~c ~b ~d}\n\n"
                          "Five, one empty? {=a ~b ~ ~c ~d}\n")
        << QStringList{"Five, one wrong answer twice?|a|b|c|d", "Five, one empty?|a|b|c|d"} << QList<int>{5, 7}
        << QStringList{"1: it has 3 answers", "3: it has 6 answers"} << QString();
    QTest::newRow("texts too long, never cut")
        << (QStringLiteral("%1? {=a ~b ~c ~d}\n\nShort? {=%2 ~b ~c ~d}\n\nFits? {=%3 ~b ~c ~d}\n")
                .arg(QString(150, 'q'), QString(51, 'a'), QString(50, 'a')))
        << QStringList{"Fits?|" + QString(50, 'a') + "|b|c|d"} << QList<int>{5}
        << QStringList{"1: the question is 151 characters long", "3: the right answer is 51 characters long"}
        << QString();
    QTest::newRow("no questions at all") << QStringLiteral("// only a comment\n\n\n") << QStringList()
                                         << QList<int>() << QStringList() << QString();
}

void TestQuestionToolFormats::readsGift()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, category);
    const ReadQuestions read = ParseGiftQuestions(text);
    QCOMPARE(read.format, QStringLiteral("GIFT"));
    QCOMPARE(flat(read.records), records);
    QCOMPARE(linesOf(read.records), lines);
    compareLeftOut(read, leftOut);
    QCOMPARE(read.category, category);
}

void TestQuestionToolFormats::readsAiken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("leftOut");

    QTest::newRow("both option styles, CRLF")
        << QStringLiteral("Which planet is known as the Red Planet?\r\nA. Venus\r\nB. Mars\r\nC. Jupiter\r\n"
                          "D. Mercury\r\nANSWER: B\r\n\r\nWhich gas do plants take in?\r\nA) Oxygen\r\n"
                          "B) Carbon dioxide\r\nC) Nitrogen\r\nD) Helium\r\nANSWER: B\r\n")
        << QStringList{MarsRecord, "Which gas do plants take in?|Carbon dioxide|Oxygen|Nitrogen|Helium"}
        << QList<int>{1, 8} << QStringList();
    QTest::newRow("no blank lines between questions")
        << QStringLiteral("Q1?\nA. a\nB. b\nC. c\nD. d\nANSWER: D\nQ2?\nA. w\nB. x\nC. y\nD. z\nANSWER: a\n")
        << QStringList{"Q1?|d|a|b|c", "Q2?|w|x|y|z"} << QList<int>{1, 7} << QStringList();
    QTest::newRow("malformed questions left out, reading goes on")
        << QStringLiteral("No answer line?\nA. a\nB. b\nC. c\nD. d\n\n"
                          "Answer names no option?\nA. a\nB. b\nC. c\nD. d\nANSWER: E\n\n"
                          "ANSWER: A\n\n"
                          "Option twice?\nA. a\nA. b\nC. c\nD. d\nANSWER: C\n\n"
                          "No options?\nANSWER: A\n\n"
                          "Three options?\nA. a\nB. b\nC. c\nANSWER: A\n\n"
                          "Good?\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n\n"
                          "Last without answer?\nA. a\nB. b\n")
        << QStringList{"Good?|a|b|c|d"} << QList<int>{32}
        << QStringList{"1: no ANSWER: line",  "7: names none of its options", "14: without a question",
                       "16: option A is given twice", "23: no options", "26: it has 3 answers",
                       "39: no ANSWER: line"};
    QTest::newRow("too long, never cut")
        << (QStringLiteral("Long?\nA. %1\nB. b\nC. c\nD. d\nANSWER: A\n").arg(QString(51, 'a')))
        << QStringList() << QList<int>() << QStringList{"1: the right answer is 51 characters long"};
}

void TestQuestionToolFormats::readsAiken()
{
    QFETCH(QString, text);
    QFETCH(QStringList, records);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, leftOut);
    const ReadQuestions read = ParseAikenQuestions(text);
    QCOMPARE(read.format, QStringLiteral("Aiken"));
    QCOMPARE(flat(read.records), records);
    QCOMPARE(linesOf(read.records), lines);
    compareLeftOut(read, leftOut);
}

namespace {

// One <question> as Moodle's export writes it.
QByteArray moodleChoice(const QByteArray &text, const QList<QPair<QByteArray, QByteArray>> &answers,
                        const QByteArray &single = "true")
{
    QByteArray xml = "  <question type=\"multichoice\">\n"
                     "    <name>\n      <text>q</text>\n    </name>\n"
                     "    <questiontext format=\"html\">\n      <text>" + text + "</text>\n    </questiontext>\n"
                     "    <generalfeedback format=\"html\">\n      <text></text>\n    </generalfeedback>\n"
                     "    <defaultgrade>1.0000000</defaultgrade>\n";
    for (const auto &[fraction, answer] : answers)
        xml += "    <answer fraction=\"" + fraction + "\" format=\"html\">\n      <text>" + answer
               + "</text>\n      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n"
                 "    </answer>\n";
    return xml + "    <single>" + single + "</single>\n    <shuffleanswers>true</shuffleanswers>\n"
                 "    <answernumbering>abc</answernumbering>\n  </question>\n";
}

QByteArray moodleQuiz(const QByteArray &questions)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n" + questions + "</quiz>\n";
}

QByteArray moodleCategory(const QByteArray &path)
{
    return "  <question type=\"category\">\n    <category>\n      <text>" + path
           + "</text>\n    </category>\n    <info format=\"html\">\n      <text></text>\n    </info>\n"
             "  </question>\n";
}

QByteArray moodleOther(const QByteArray &type)
{
    return "  <question type=\"" + type + "\">\n    <questiontext format=\"html\"><text>Q?</text></questiontext>\n"
           "  </question>\n";
}

const QList<QPair<QByteArray, QByteArray>> MarsAnswers = {
    {"100", "Mars"}, {"0", "Venus"}, {"0", "Jupiter"}, {"0", "Mercury"}};

} // namespace

void TestQuestionToolFormats::readsMoodleXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QString>("category");

    // Moodle's export: a category pseudo-question, then the questions, their
    // texts as HTML in CDATA, with entities and line breaks.
    QTest::newRow("Moodle export")
        << moodleQuiz("<!-- question: 0  -->\n" + moodleCategory("$course$/top/History") + "<!-- question: 7  -->\n"
                      + moodleChoice("<![CDATA[<p dir=\"ltr\">Which planet is known<br>as the <strong>Red</strong>"
                                     "&nbsp;Planet?</p>]]>",
                                     MarsAnswers)
                      + moodleChoice("<![CDATA[<p>Who wrote &quot;Hamlet&quot; &amp; &lsquo;Macbeth&rsquo;?</p>"
                                     "<p></p>]]>",
                                     {{"0", "<![CDATA[<p>Marlowe</p>]]>"},
                                      {"-33.33333", "Jonson"},
                                      {"100", "<![CDATA[<p>Shakespeare</p>]]>"},
                                      {"0", "Kyd"}}))
        << QStringList{MarsRecord,
                       QStringLiteral("Who wrote \"Hamlet\" & \u2018Macbeth\u2019?|Shakespeare|Marlowe|Jonson|Kyd")}
        << QStringList() << "History";
    QTest::newRow("one right answer without <single>")
        << moodleQuiz(moodleChoice("Which planet is known as the Red Planet?", MarsAnswers, "false"))
        << QStringList{MarsRecord} << QStringList() << QString();
    QTest::newRow("other kinds and answers left out")
        << moodleQuiz(moodleOther("truefalse") + moodleOther("shortanswer") + moodleOther("matching")
                      + moodleOther("essay") + moodleOther("numerical")
                      + moodleChoice("Two right?", {{"50", "a"}, {"50", "b"}, {"0", "c"}, {"0", "d"}}, "false")
                      + moodleChoice("Part marks?", {{"100", "a"}, {"50", "b"}, {"0", "c"}, {"0", "d"}})
                      + moodleChoice("None right?", {{"0", "a"}, {"0", "b"}, {"0", "c"}, {"0", "d"}})
                      + moodleChoice("Three answers?", {{"100", "a"}, {"0", "b"}, {"0", "c"}})
                      + moodleChoice("Which planet is known as the Red Planet?", MarsAnswers))
        << QStringList{MarsRecord}
        << QStringList{"3: true/false",   "6: short-answer", "9: matching",    "12: essay",
                       "15: numeric",     "18: several answers count as right", "57: part marks",
                       "96: no answer has fraction", "135: it has 3 answers"}
        << QString();
}

void TestQuestionToolFormats::readsMoodleXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, records);
    QFETCH(QStringList, leftOut);
    QFETCH(QString, category);
    const ReadQuestions read = ParseMoodleXmlQuestions(xml, QStringLiteral("quiz.xml"));
    QCOMPARE(read.format, QStringLiteral("Moodle XML"));
    QCOMPARE(flat(read.records), records);
    compareLeftOut(read, leftOut);
    QCOMPARE(read.category, category);
}

void TestQuestionToolFormats::refusesBrokenMoodleXml_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("message");
    const QByteArray whole = moodleQuiz(moodleChoice("Which planet is known as the Red Planet?", MarsAnswers));
    QTest::newRow("not XML") << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\n") << "quiz.xml:1: not an XML file";
    QTest::newRow("empty") << QByteArray() << "quiz.xml:1: not an XML file";
    QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>")
                               << "quiz.xml:2: not a Moodle XML quiz: its first element is <html>";
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << "the XML is broken";
    QTest::newRow("bad element") << moodleQuiz("<question type=\"multichoice\"><single>true</question>")
                                 << "the XML is broken";
}

void TestQuestionToolFormats::refusesBrokenMoodleXml()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    try {
        ParseMoodleXmlQuestions(xml, QStringLiteral("quiz.xml"));
        QFAIL("no SourceError");
    } catch (const SourceError &error) {
        QVERIFY2(error.message().startsWith(QStringLiteral("quiz.xml:")) && error.message().contains(message),
                 qPrintable(error.message()));
    }
}

void TestQuestionToolFormats::detectsFormatByContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QuestionFileFormat>("format");

    const QByteArray gift = "::Mars::Which planet? {=Mars ~Venus ~Jupiter ~Mercury}\n";
    const QByteArray aiken = "Which planet?\nA. Mars\nB. Venus\nC. Jupiter\nD. Mercury\nANSWER: A\n";
    const QByteArray moodle = moodleQuiz(moodleChoice("Which planet?", MarsAnswers));
    const QByteArray csv = "Question;Answer;Wrong1;Wrong2;Wrong3\r\nWhich planet?;Mars;Venus;Jupiter;Mercury\r\n";
    const QByteArray source = "# History\n\nQ: Which planet?\nA: Mars\nW: Venus\nW: Jupiter\nW: Mercury\n";
    const QByteArray trivia = "{\"response_code\":0,\"results\":[]}";
    QByteArray unicodeText = "\xff\xfe";
    for (const QChar c : QStringLiteral("Question\tAnswer\tWrong1\tWrong2\tWrong3\r\nQ?\ta\tb\tc\td\r\n"))
        unicodeText += QByteArray(1, char(c.unicode())) + QByteArray(1, '\0');

    QTest::newRow("GIFT") << gift << "quiz.gift" << QuestionFileFormat::Gift;
    QTest::newRow("GIFT as .txt") << gift << "quiz.txt" << QuestionFileFormat::Gift;
    QTest::newRow("GIFT category only") << QByteArray("$CATEGORY: $course$/top/Music\n") << "a.txt"
                                        << QuestionFileFormat::Gift;
    QTest::newRow("GIFT true/false") << QByteArray("The Sun is a star. {T}\n") << "a.txt" << QuestionFileFormat::Gift;
    QTest::newRow("Aiken") << aiken << "quiz.txt" << QuestionFileFormat::Aiken;
    QTest::newRow("Aiken as .csv") << aiken << "quiz.csv" << QuestionFileFormat::Aiken;
    QTest::newRow("Moodle XML") << moodle << "quiz.xml" << QuestionFileFormat::MoodleXml;
    QTest::newRow("Moodle XML as .gift") << moodle << "quiz.gift" << QuestionFileFormat::MoodleXml;
    QTest::newRow("CSV") << csv << "quiz.csv" << QuestionFileFormat::Csv;
    QTest::newRow("CSV as .txt") << csv << "quiz.txt" << QuestionFileFormat::Csv;
    QTest::newRow("CSV with GIFT-like cells")
        << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\nWhat is {=x}?,a,b,c,d\n") << "q.csv"
        << QuestionFileFormat::Csv;
    QTest::newRow("Unicode text as .txt") << unicodeText << "quiz.txt" << QuestionFileFormat::Csv;
    QTest::newRow("question source") << source << "History.txt" << QuestionFileFormat::Source;
    QTest::newRow("question source as .csv") << source << "History.csv" << QuestionFileFormat::Source;
    QTest::newRow("Open Trivia DB") << trivia << "download.json" << QuestionFileFormat::OpenTrivia;
    QTest::newRow("Open Trivia DB as .txt") << trivia << "download.txt" << QuestionFileFormat::OpenTrivia;
    QTest::newRow("question table as .txt") << QByteArray("SQLite format 3\0rest", 21) << "History.txt"
                                            << QuestionFileFormat::Table;
    QTest::newRow("nothing known, by extension") << QByteArray("hello\n") << "quiz.gift" << QuestionFileFormat::Gift;
    QTest::newRow("nothing known at all") << QByteArray("hello\n") << "quiz.doc" << QuestionFileFormat::Unknown;
    QTest::newRow("other XML") << QByteArray("<html></html>") << "quiz.doc" << QuestionFileFormat::Unknown;
}

void TestQuestionToolFormats::detectsFormatByContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, fileName);
    QFETCH(QuestionFileFormat, format);
    QCOMPARE(DetectQuestionFileFormat(bytes, fileName), format);
}

void TestQuestionToolFormats::importsByDetectedFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("summary");

    QTest::newRow("GIFT saved as .txt")
        << "quiz.txt"
        << QByteArray("$CATEGORY: $course$/top/Space\n\n"
                      "Which planet is known as the Red Planet? {=Mars ~Venus ~Jupiter ~Mercury}\n\n"
                      "Is the Sun a star? {T}\n")
        << QStringList{"@out: 1 question written", "@in: category: Space",
                       "@in:5: left out: a true/false question; the game asks multiple choice with four answers"};
    QTest::newRow("Aiken saved as .csv")
        << "quiz.csv"
        << QByteArray("Which planet is known as the Red Planet?\nA. Venus\nB. Mars\nC. Jupiter\nD. Mercury\n"
                      "ANSWER: B\n")
        << QStringList{"@out: 1 question written"};
    QTest::newRow("Moodle XML")
        << "quiz.xml" << moodleQuiz(moodleChoice("Which planet is known as the Red Planet?", MarsAnswers))
        << QStringList{"@out: 1 question written"};
}

void TestQuestionToolFormats::importsByDetectedFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, summary);
    m_dir = std::make_unique<QTemporaryDir>();
    WriteFile(path(fileName), bytes);
    const ImportOptions options =
        ParseImportArguments({path(fileName), QStringLiteral("--to"), path(QStringLiteral("Space.db"))});
    QCOMPARE(options.format, ImportFormat::Detected);
    const ImportSummary written = ImportQuestions(options);
    QCOMPARE(flat(ReadQuestionTable(options.output)), QStringList{MarsRecord});
    summary.replaceInStrings(QStringLiteral("@out"), options.output);
    summary.replaceInStrings(QStringLiteral("@in"), options.input);
    QCOMPARE(SummaryLines(written, options), summary);
}

void TestQuestionToolFormats::readsFormatArgument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<ImportFormat>("format");
    QTest::newRow("gift") << "gift" << ImportFormat::Gift;
    QTest::newRow("aiken") << "aiken" << ImportFormat::Aiken;
    QTest::newRow("moodle") << "moodle" << ImportFormat::MoodleXml;
}

void TestQuestionToolFormats::readsFormatArgument()
{
    QFETCH(QString, name);
    QFETCH(ImportFormat, format);
    QCOMPARE(ParseImportArguments({"--from", name, "in.txt", "--to", "out.db"}).format, format);
    // These files fill one category, as a CSV file does.
    QVERIFY_THROWS_EXCEPTION(UsageError,
                             ParseImportArguments({"--from", name, "in.txt", "--to", "o.db", "--category", "Music"}));
    QVERIFY_THROWS_EXCEPTION(UsageError, ParseImportArguments({"--from", name, "in.txt", "--to", "tables/"}));
}

QTEST_GUILESS_MAIN(TestQuestionToolFormats)
#include "tst_questiontool_formats.moc"
