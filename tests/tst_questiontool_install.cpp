// SPDX-License-Identifier: GPL-3.0-or-later
// The built question tool installing, replacing, removing and listing the
// player's tables, and an Open Trivia DB answer filling several categories.
#include "csvformat.h"
#include "fixtures.h"
#include "questiontool.h"
#include "tablereader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>

namespace {

// Three questions as a spreadsheet writes them: `separator` between the
// fields, `header` on the first line.
QString spreadsheetText(const QString &header, QChar separator)
{
    // The header is taken as it stands, so the caller has to write it with the same separator. The
    // fields are joined without quoting, which works only as long as the marked texts hold no
    // separator, quote or line break.
    QStringList lines = {header};
    for (const QuestionRecord &record : MarkedQuestions(3))
        lines.append(QStringList{record.question, record.answer, record.wrong[0], record.wrong[1], record.wrong[2]}
                         .join(separator));
    // join() puts CR LF only between the lines; the extra one ends the last record as well.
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

} // namespace

// Runs the tool through runTool() and judges it by its exit code, its printed text and the files
// it leaves behind. Qt Test calls a function's _data slot first, then init() and the function
// itself once for each row, so rows share no folder and a table installed by one row cannot help
// or disturb the next.
class TestQuestionToolInstall : public QuestionToolTest
{
    Q_OBJECT

public:
    // The macro has to expand to a string literal, as QStringLiteral takes nothing else.
    TestQuestionToolInstall() : QuestionToolTest(QStringLiteral(ASKWRIGHT_QUESTIONS_TOOL)) {}

private Q_SLOTS:
    void init();

    void installsEachKindOfSource_data();
    void installsEachKindOfSource();
    void refusedInstallWritesNothing_data();
    void refusedInstallWritesNothing();
    void installReplacesAndUninstallRemoves();
    void listShowsTheTablesInUse();
    void mixedOpenTriviaAnswerFillsSeveralCategories_data();
    void mixedOpenTriviaAnswerFillsSeveralCategories();
};

// Gives the coming test function or row an empty folder. Assigning the new QTemporaryDir destroys
// the former one, which removes its files. If the check fails, Qt Test skips the test function, so
// nothing runs without a folder.
void TestQuestionToolInstall::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionToolInstall::installsEachKindOfSource_data()
{
    QTest::addColumn<QString>("source"); // a .db source is written from MarkedQuestions(3)
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("table");
    const QString header = QString::fromLatin1(QuestionCsvHeader);
    // The encoder keeps state and writes the byte order mark only at the start of its first
    // encode() call. It serves a single row here; a second text from the same encoder would lack
    // the mark.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The empty byte array is the sign for installsEachKindOfSource() to write a real table
    // instead of these bytes.
    QTest::newRow("table") << "Class.db" << QByteArray() << "History" << "History.db";
    // The category may be typed in lower case and with "and" for "&"; the table still gets the
    // fixed name ArtsLiterature.db.
    QTest::newRow("source") << "Class.txt" << FormatQuestionSource(MarkedQuestions(3), QString()).toUtf8()
                            << "arts and literature" << "ArtsLiterature.db";
    QTest::newRow("CSV") << "Class.csv" << spreadsheetText(header, QLatin1Char(',')).toUtf8() << "Sports"
                         << "Sports.db";
    // No argument tells the tool which separator is used, so it has to find the semicolon from the
    // file itself, and match the column names without regard to letter case.
    QTest::newRow("semicolons, lower-case header")
        << "Class.csv" << spreadsheetText(QStringLiteral("question;answer;wrong1;wrong2;wrong3"), QLatin1Char(';')).toUtf8()
        << "GEOGRAPHY" << "Geography.db";
    // replace() changes the string it is called on, hence the copy of the header. encode() returns
    // a helper object that does its work on conversion, so the cast is needed to fill a QByteArray
    // column.
    QTest::newRow("UTF-16 with tabs (Unicode text)")
        << "Class.csv" << QByteArray(utf16.encode(spreadsheetText(QString(header).replace(',', '\t'), '\t')))
        << "Music" << "Music.db";
}

// Installs one source for a category and reads the resulting table back, so that every kind of
// source must end in the same three questions.
void TestQuestionToolInstall::installsEachKindOfSource()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, category);
    QFETCH(QString, table);
    if (bytes.isEmpty())
        WriteTable(QDir(m_dir->path()), source, MarkedQuestions(3));
    else
        WriteFile(path(source), bytes);
    const ToolRun run = runTool({"install", path(source), "--category", category});
    QCOMPARE(run.exitCode, 0);
    // Built with a plain slash because the same text is looked for in the tool's output below, and
    // not only used to open the file.
    const QString installed = userFolder() + QLatin1Char('/') + table;
    QVERIFY2(run.output.contains(QStringLiteral(": 3 questions installed as %1\n").arg(installed)), qPrintable(run.output));
    // Three questions are enough for short games, so they only warn.
    QVERIFY2(run.output.contains(QStringLiteral("warning: 3 questions are enough for games of up to 3 questions per "
                                                "category")),
             qPrintable(run.output));
    // flat() makes one text of each record, its question and answers joined with "|", so this also
    // checks the order of questions and of wrong answers.
    QCOMPARE(flat(ReadQuestionTable(installed)), flat(MarkedQuestions(3)));
    // Hidden files are listed too, so a temporary or backup file left beside the table fails the
    // test.
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{table});
}

void TestQuestionToolInstall::refusedInstallWritesNothing_data()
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
    // One question is below the minimum of two and is refused with exit code 1, while the three
    // questions of the installing test only bring a warning.
    QTest::newRow("one question")
        << "Class.txt" << FormatQuestionSource(MarkedQuestions(1), QString()).toUtf8() << "History" << 1
        << QStringList{"@: too few records (1); a game asks at least 2 questions of a category"};
    // The byte E9 is "é" in Latin-1. In UTF-8 it opens a sequence of three bytes, so the question
    // mark after it makes the text invalid. The mark also ends the hex escape; a letter from A to
    // F there would be read as part of it.
    QTest::newRow("Latin-1 CSV")
        << "Class.csv" << QByteArray("Question,Answer,Wrong1,Wrong2,Wrong3\r\nQu\xE9?,Oui,Non,Si,Ja\r\n") << "History"
        << 1
        << QStringList{"@: the file is not valid UTF-8 text; save it from the spreadsheet as \"CSV UTF-8\" "
                       "(LibreOffice: \"Text CSV\" with the character set \"Unicode (UTF-8)\")"};
    // A wrong argument gives exit code 2 and a message under the tool's own name, where a faulty
    // source gives 1 and a message under the file's path.
    QTest::newRow("unknown category")
        << "Class.txt" << FormatQuestionSource(MarkedQuestions(3), QString()).toUtf8() << "Cooking" << 2
        << QStringList{"askwright-questions: --category: \"Cooking\" is not one of our categories (Arts & Literature, "
                       "Entertainment, Geography, History, Music, Science, Sports)"};
}

// Puts a History table in place before the refused install, so that the test notices an
// overwritten or deleted table as well as a new one. Its content is plain text, which no install
// could write, and the comparison is byte for byte.
void TestQuestionToolInstall::refusedInstallWritesNothing()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, category);
    QFETCH(int, exitCode);
    QFETCH(QStringList, lines);
    WriteFile(path(source), bytes);
    // mkpath() makes missing parent folders too and succeeds if the folder is already there.
    QVERIFY(QDir().mkpath(userFolder()));
    WriteFile(userFolder() + QStringLiteral("/History.db"), "the old table");

    const ToolRun run = runTool({"install", path(source), "--category", category});
    QCOMPARE(run.exitCode, exitCode);
    // Splitting first makes contains() compare whole lines, so words added before or after an
    // expected message fail the test. Other printed lines are allowed.
    const QStringList printed = run.output.split(QLatin1Char('\n'));
    // replaceInStrings() changes the fetched list in place and returns a reference to it, so the
    // loop runs over a list that outlives it.
    for (const QString &line : lines.replaceInStrings(QStringLiteral("@"), path(source)))
        QVERIFY2(printed.contains(line), qPrintable(run.output));
    QCOMPARE(ReadFile(userFolder() + QStringLiteral("/History.db")), QByteArray("the old table"));
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"History.db"});
}

// Follows one category through install, replacement, removal and a removal with nothing left. The
// steps build on each other's files, so their order matters.
void TestQuestionToolInstall::installReplacesAndUninstallRemoves()
{
    WriteQuestionSource(path(QStringLiteral("First.txt")), MarkedQuestions(3, QStringLiteral("First")));
    WriteQuestionSource(path(QStringLiteral("Second.txt")), MarkedQuestions(4, QStringLiteral("Second")));
    // This install also makes the user's folder, which the WriteFile() below needs.
    QCOMPARE(runTool({"install", path(QStringLiteral("First.txt")), "--category", "History"}).exitCode, 0);
    // A table of the category under another letter case goes too.
    WriteFile(userFolder() + QStringLiteral("/history.DB"), "another History table");
    QCOMPARE(runTool({"install", path(QStringLiteral("Second.txt")), "--category", "History"}).exitCode, 0);
    // Exactly one file may remain: had history.DB stayed, the folder would hold two tables for one
    // category.
    QCOMPARE(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"History.db"});
    // Four questions marked "Second" prove a replacement; adding to the first table would have
    // given seven.
    QCOMPARE(flat(ReadQuestionTable(userFolder() + QStringLiteral("/History.db"))),
             flat(MarkedQuestions(4, QStringLiteral("Second"))));

    // The category is typed in lower case, yet the output names it "History" and the file
    // History.db goes.
    const ToolRun removed = runTool({"uninstall", "--category", "history"});
    QCOMPARE(removed.exitCode, 0);
    QVERIFY2(removed.output.startsWith(QStringLiteral("History: removed %1/History.db\n").arg(userFolder())),
             qPrintable(removed.output));
    QVERIFY(QDir(userFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    const ToolRun nothing = runTool({"uninstall", "--category", "History"});
    QCOMPARE(nothing.exitCode, 1);
    // The whole output is compared here, so the tool may print nothing besides this line.
    QCOMPARE(nothing.output,
             QStringLiteral("History: there is no table of yours to remove in %1\n").arg(userFolder()));

    // A class folder instead of the user's.
    QCOMPARE(runTool({"install", path(QStringLiteral("First.txt")), "--category", "Music", "--to", path("class")})
                 .exitCode,
             0);
    // Nothing in this test made the "class" folder, so the install has to create it.
    QVERIFY(QFile::exists(path(QStringLiteral("class/Music.db"))));
    QCOMPARE(runTool({"uninstall", "--category", "Music", "--to", path("class")}).exitCode, 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("class/Music.db"))));
}

void TestQuestionToolInstall::listShowsTheTablesInUse()
{
    // 35 is the number of questions in the game's own tables, as the Arts & Literature and Sports
    // lines show below. The changes that follow give the other listed categories a state of their
    // own: Science loses its table, Music shrinks to 20 questions, and History gets a table of the
    // user's.
    const GameFolder game(35);
    game.remove(QStringLiteral("Science.db"));
    WriteTable(game.dir(), QStringLiteral("Music.db"), MarkedQuestions(20, QStringLiteral("Music")));
    QVERIFY(QDir().mkpath(userFolder()));
    // The lower-case file name has to be recognised as History and printed as it is on disk.
    WriteTable(QDir(userFolder()), QStringLiteral("history.db"), MarkedQuestions(40));
    // One question is too few to play, so the game keeps its own Sports.
    WriteTable(QDir(userFolder()), QStringLiteral("Sports.db"), MarkedQuestions(1));

    const ToolRun run = runTool({"list", "--game-dir", game.dir().path()});
    // Listing succeeds even though one category has no table and another has a problem.
    QCOMPARE(run.exitCode, 0);
    const QString gamePath = game.dir().absolutePath();
    // A space followed by "+" matches one or more spaces, so column widths may change.
    // Entertainment and Geography have no pattern; only the line count below covers them.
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
        // hasMatch() searches anywhere in a line, so the patterns need their own "^" and "$" to
        // cover all of it. The order of the lines is not checked.
        QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&line](const QString &l) { return line.match(l).hasMatch(); }),
                 qPrintable(pattern + QStringLiteral("\n") + run.output));
    }
}

void TestQuestionToolInstall::mixedOpenTriviaAnswerFillsSeveralCategories_data()
{
    // Qt Test calls this slot before init() has made the row's folder, so the path can't be known
    // yet and a placeholder has to stand in.
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the test's folder
    QTest::addColumn<QString>("folder"); // where the tables go
    QTest::addColumn<QStringList>("lines");
    // Of the six questions, one is true/false and one has an unmapped category, which leaves two
    // for History and two for Sports.
    const QStringList leftOut = {
        "@/mixed.json: left out 1 question that is not multiple choice with three wrong answers",
        "@/mixed.json: left out 1 question of \"General Knowledge\", which has no category here; "
        "--map \"General Knowledge=CATEGORY\" takes them"};
    // No --category is given: each question's own category decides its table.
    QTest::newRow("install") << QStringList{"install", "@/mixed.json"} << "@/home/askwright/questions"
                             << leftOut + QStringList{"History: 2 questions installed as @/home/askwright/questions/History.db",
                                                      "Sports: 2 questions installed as @/home/askwright/questions/Sports.db"};
    // The folder is passed with a slash at its end, but the printed paths must have only one.
    QTest::newRow("import into a folder")
        << QStringList{"import", "--from", "opentdb", "@/mixed.json", "--to", "@/class/"} << "@/class"
        << leftOut + QStringList{"@/class/History.db: 2 questions written", "@/class/Sports.db: 2 questions written"};
}

void TestQuestionToolInstall::mixedOpenTriviaAnswerFillsSeveralCategories()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QStringList, lines);
    WriteFile(path(QStringLiteral("mixed.json")), MixedTriviaJson);
    const ToolRun run = runTool(arguments.replaceInStrings(QStringLiteral("@"), m_dir->path()));
    QCOMPARE(run.exitCode, 0);
    const QStringList printed = run.output.split(QLatin1Char('\n'));
    for (const QString &line : lines.replaceInStrings(QStringLiteral("@"), m_dir->path()))
        QVERIFY2(printed.contains(line), qPrintable(run.output));
    const QDir tables(folder.replace(QStringLiteral("@"), m_dir->path()));
    // entryList() sorts by name, so History.db comes first. The extra parentheses keep the macro
    // from taking the comma in the braces as the start of another argument.
    QCOMPARE(tables.entryList(QDir::Files | QDir::Hidden), (QStringList{"History.db", "Sports.db"}));
    // Each table keeps the order of the answer: History gets its first and fourth questions,
    // Sports the second and sixth.
    QCOMPARE(questionsOf(ReadQuestionTable(tables.filePath(QStringLiteral("History.db")))),
             (QStringList{"Which empire built Machu Picchu?", "In which year did the Berlin Wall fall?"}));
    QCOMPARE(questionsOf(ReadQuestionTable(tables.filePath(QStringLiteral("Sports.db")))),
             (QStringList{"Which sport uses a shuttlecock?", "How long is a marathon in kilometres?"}));
}

// Makes a main() with a QCoreApplication, so the test needs no display. The class has Q_OBJECT in
// a .cpp file, so the moc output has to be included after it.
QTEST_GUILESS_MAIN(TestQuestionToolInstall)
#include "tst_questiontool_install.moc"
