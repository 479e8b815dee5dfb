// SPDX-License-Identifier: GPL-3.0-or-later
// QuestionTable: finding a table by name, refusing broken files with a
// StoreError, and reading records in rowid order.
#include "fixtures.h"
#include "questiontable.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

// Each test writes SQLite files into a temporary folder, points a QuestionTable at that folder by
// name, opens it and compares what it reads. Failures are expected as StoreError, raised either by
// open() or by the read of a single field.
class TestQuestionTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void opensTableByNameIgnoringCase_data();
    void opensTableByNameIgnoringCase();
    void exactNameWinsOverOtherCase();
    void otherwiseFirstSpellingInNameOrder();
    void missingTableRaisesAndIsNeverCreated();
    void brokenFileRaises_data();
    void brokenFileRaises();
    void goesToRecordsInRowidOrder_data();
    void goesToRecordsInRowidOrder();
    void fieldPositionsAreAnswerThenWrongAnswers();
    void nullAnswerRaises();
    void questionIsFoundByColumnName();
    void invalidUtf8IsReadWithoutCrashing();

private:
    // Usable from init() onwards, because m_dir is null before that.
    QDir folder() const { return QDir(m_dir->path()); }
    // A table with one row per rowid: Question "Q<rowid>", Answer "A<rowid>",
    // wrong answers "W<k>-<rowid>".
    void writeRowids(const QString &name, const QList<int> &rowids);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function and each data row, so every listing of the folder shows just the
// files that one row wrote.
void TestQuestionTable::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestQuestionTable::writeRowids(const QString &name, const QList<int> &rowids)
{
    // The columns have no declared type, so SQLite stores the texts as given. Naming rowid in the
    // INSERT sets the row's number explicitly, and arg() fills each %1 in the statement: rowid 5
    // gives 'Q5', 'A5', 'W1-5' and so on.
    QStringList sql = {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)")};
    for (int rowid : rowids)
        sql.append(QStringLiteral("INSERT INTO questions (rowid, Question, Answer, Wrong1, Wrong2, Wrong3) "
                                  "VALUES (%1, 'Q%1', 'A%1', 'W1-%1', 'W2-%1', 'W3-%1')")
                       .arg(rowid));
    WriteSqlite(folder().filePath(name), sql);
}

void TestQuestionTable::opensTableByNameIgnoringCase_data()
{
    // The rows vary the letter case on either side, on disk and in the request, since the lookup
    // must not depend on which of the two is capitalised.
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("requested");
    QTest::newRow("exact name") << "Music.db" << "Music.db";
    QTest::newRow("lower-case request") << "Music.db" << "music.db";
    QTest::newRow("upper-case request") << "Music.db" << "MUSIC.DB";
    QTest::newRow("lower-case file") << "music.db" << "Music.db";
}

void TestQuestionTable::opensTableByNameIgnoringCase()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, requested);
    WriteTable(folder(), onDisk, MarkedQuestions(3, QStringLiteral("Music")));

    QuestionTable table(folder());
    table.setTableName(requested);
    table.open();
    QVERIFY(table.isOpen());
    QCOMPARE(table.recordCount(), 3);
    // Record 1 is current right after opening.
    QCOMPARE(table.currentRecord(), 1);
    QCOMPARE(table.questionText(), QStringLiteral("Music question 1"));
    QCOMPARE(table.fieldText(1), QStringLiteral("Right 1"));
}

void TestQuestionTable::exactNameWinsOverOtherCase()
{
    WriteTable(folder(), QStringLiteral("Music.db"), MarkedQuestions(2, QStringLiteral("Upper")));
    WriteTable(folder(), QStringLiteral("music.db"), MarkedQuestions(2, QStringLiteral("Lower")));
    // Where the file system ignores letter case, both names mean one file and the listing has a
    // single entry. The situation under test cannot arise there, so the test is skipped.
    if (folder().entryList(QDir::Files).size() != 2)
        QSKIP("the file system does not tell letter case apart");

    QuestionTable table(folder());
    const QList<std::pair<QString, QString>> cases = {{QStringLiteral("music.db"), QStringLiteral("Lower")},
                                                      {QStringLiteral("Music.db"), QStringLiteral("Upper")}};
    // Both spellings are asked for in turn. A lookup that ignored case and took the first match
    // would serve the same file twice and fail on one of them.
    for (const auto &[name, stem] : cases) {
        table.setTableName(name);
        table.open();
        QCOMPARE(table.questionText(), stem + QStringLiteral(" question 1"));
        table.close();
    }
}

// Without the exact name, the same one of several spellings serves every
// time, whatever order the file system lists them in.
void TestQuestionTable::otherwiseFirstSpellingInNameOrder()
{
    WriteTable(folder(), QStringLiteral("music.db"), MarkedQuestions(2, QStringLiteral("Lower")));
    WriteTable(folder(), QStringLiteral("MUSIC.DB"), MarkedQuestions(2, QStringLiteral("Upper")));
    if (folder().entryList(QDir::Files).size() != 2)
        QSKIP("the file system does not tell letter case apart");

    QuestionTable table(folder());
    // Neither file has this exact spelling. Capitals sort before small letters, so "MUSIC.DB"
    // comes before "music.db" and must be the one opened, although it was written second.
    table.setTableName(QStringLiteral("Music.db"));
    table.open();
    QCOMPARE(table.questionText(), QStringLiteral("Upper question 1"));
    // The path carries the spelling found on disk, not the requested one.
    QCOMPARE(table.filePath(), folder().filePath(QStringLiteral("MUSIC.DB")));
}

void TestQuestionTable::missingTableRaisesAndIsNeverCreated()
{
    WriteTable(folder(), QStringLiteral("Science.db"), MarkedQuestions(2));
    // Hidden entries are listed too, so a journal or an empty database left behind would change
    // the list. SQLite creates a missing file when it is opened in its default mode, which is what
    // this comparison guards against.
    const QStringList before = folder().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QuestionTable table(folder());
    table.setTableName(QStringLiteral("music.db"));
    try {
        table.open();
        // QFAIL records the failure and leaves the function, so the checks after the catch block
        // run just when the error was raised.
        QFAIL("opening a missing table did not raise StoreError");
    } catch (const StoreError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("music.db")), qPrintable(error.message()));
    }
    QVERIFY(!table.isOpen());
    QCOMPARE(folder().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
}

void TestQuestionTable::brokenFileRaises_data()
{
    // A file is written either from raw bytes or, when `sql` is given, as an
    // SQLite database built by these statements.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("sql");
    QTest::addColumn<QString>("reason");

    // The bytes can stay uninitialised because the loop below sets each of them. The fixed seed
    // makes the noise the same on each run.
    QByteArray noise(8192, Qt::Uninitialized);
    QRandomGenerator generator(20240611);
    for (char &byte : noise)
        byte = char(generator.bounded(256));

    // SQLite takes an empty file for a valid database without tables, so the complaint is about
    // the missing questions table and not about the file format.
    QTest::newRow("zero bytes") << QByteArray() << QStringList() << "questions";
    QTest::newRow("random bytes") << noise << QStringList() << "not a database";
    QTest::newRow("text file")
        << QByteArray("Q: What is the capital of nowhere?\nA: Nowhere City\n").repeated(40) << QStringList()
        << "not a database";
    QTest::newRow("no questions table")
        << QByteArray() << QStringList{"CREATE TABLE quiz (Question, Answer, Wrong1, Wrong2, Wrong3)"}
        << "questions";
    QTest::newRow("four columns")
        << QByteArray()
        << QStringList{"CREATE TABLE questions (Question, Answer, Wrong1, Wrong2)",
                       "INSERT INTO questions VALUES ('q', 'a', 'w1', 'w2')"}
        << "4 fields";
    // The number of columns is right here, so the error has to come from looking for the column
    // name.
    QTest::newRow("no Question column")
        << QByteArray()
        << QStringList{"CREATE TABLE questions (Prompt, Answer, Wrong1, Wrong2, Wrong3)",
                       "INSERT INTO questions VALUES ('q', 'a', 'w1', 'w2', 'w3')"}
        << "\"Question\"";
}

void TestQuestionTable::brokenFileRaises()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, sql);
    QFETCH(QString, reason);
    const QString path = folder().filePath(QStringLiteral("Broken.db"));
    // An empty `sql` selects the raw bytes. The zero-byte row has both columns empty and so takes
    // this branch, which creates an empty file.
    if (sql.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    } else {
        WriteSqlite(path, sql);
    }
    // The lambda closes its file before the table is opened. The bytes are read back from disk
    // because for the `sql` rows nobody knows them beforehand.
    const QByteArray contents = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QuestionTable table(folder());
    // The request differs from "Broken.db" on disk in letter case. The message is searched for
    // "broken.db" with case respected, so it must contain the name as it was asked for.
    table.setTableName(QStringLiteral("broken.db"));
    try {
        table.open();
        QFAIL("opening a broken table did not raise StoreError");
    } catch (const StoreError &error) {
        // The message names the table and says what is wrong with it.
        QVERIFY2(error.message().contains(QStringLiteral("broken.db")), qPrintable(error.message()));
        QVERIFY2(error.message().contains(reason), qPrintable(error.message()));
    }
    QVERIFY(!table.isOpen());
    // The table is only read, never repaired or rewritten.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), contents);
}

void TestQuestionTable::goesToRecordsInRowidOrder_data()
{
    QTest::addColumn<QList<int>>("rowids"); // as inserted
    // Records are numbered 1 to n by ascending rowid. Inserting 40, 5, 9 therefore makes rowid 5
    // record 1, rowid 9 record 2 and rowid 40 record 3.
    QTest::addColumn<QList<int>>("inRecordOrder");
    QTest::newRow("rowids 1..4") << QList<int>{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    QTest::newRow("rowids with gaps") << QList<int>{5, 9, 40} << QList<int>{5, 9, 40};
    QTest::newRow("gaps, inserted out of order") << QList<int>{40, 5, 9} << QList<int>{5, 9, 40};
    QTest::newRow("gap at the end") << QList<int>{1, 2, 3, 7} << QList<int>{1, 2, 3, 7};
}

void TestQuestionTable::goesToRecordsInRowidOrder()
{
    QFETCH(QList<int>, rowids);
    QFETCH(QList<int>, inRecordOrder);
    writeRowids(QStringLiteral("Music.db"), rowids);

    QuestionTable table(folder());
    table.setTableName(QStringLiteral("Music.db"));
    table.open();
    const int count = int(inRecordOrder.size());
    QCOMPARE(table.recordCount(), count);
    QCOMPARE(table.questionText(), QStringLiteral("Q%1").arg(inRecordOrder.first()));

    // Visit the records backwards so that each step really moves.
    for (int record = count; record >= 1; --record) {
        table.goTo(record);
        // Record numbers start at 1 and list positions at 0. With rowids 5, 9, 40, record 3 is
        // element 2, rowid 40; code that used the record number as a rowid would find nothing
        // there.
        const int rowid = inRecordOrder.at(record - 1);
        QCOMPARE(table.currentRecord(), record);
        QCOMPARE(table.questionText(), QStringLiteral("Q%1").arg(rowid));
        QCOMPARE(table.fieldText(1), QStringLiteral("A%1").arg(rowid));
    }

    // Numbers with no record leave the current record where it is.
    table.goTo(2);
    const QString second = QStringLiteral("Q%1").arg(inRecordOrder.at(1));
    // For rowids 5, 9, 40 the numbers tried are 4, 41, 0 and -1: just past the record count, just
    // past the largest rowid, and below the first record. Record 2 must stay current after each.
    for (int nowhere : {count + 1, inRecordOrder.last() + 1, 0, -1}) {
        table.goTo(nowhere);
        QCOMPARE(table.currentRecord(), 2);
        QCOMPARE(table.questionText(), second);
    }
}

void TestQuestionTable::fieldPositionsAreAnswerThenWrongAnswers()
{
    WriteTable(folder(), QStringLiteral("Sports.db"), MarkedQuestions(3));
    QuestionTable table(folder());
    table.setTableName(QStringLiteral("Sports.db"));
    table.open();
    table.goTo(2);
    // In this table column 0 is the question, so position 1 is the right answer and positions 2 to
    // 4 are the wrong ones; position 3 is compared with expected.at(2), "Wrong B 2".
    const QStringList expected = {QStringLiteral("Right 2"), QStringLiteral("Wrong A 2"),
                                  QStringLiteral("Wrong B 2"), QStringLiteral("Wrong C 2")};
    for (int position = 1; position <= 4; ++position)
        QCOMPARE(table.fieldText(position), expected.at(position - 1));
    // The table has five fields: positions 0..4.
    QVERIFY_THROWS_EXCEPTION(StoreError, table.fieldText(5));
    QVERIFY_THROWS_EXCEPTION(StoreError, table.fieldText(-1));
}

void TestQuestionTable::nullAnswerRaises()
{
    WriteSqlite(folder().filePath(QStringLiteral("History.db")),
                {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)"),
                 QStringLiteral("INSERT INTO questions VALUES ('Who?', NULL, 'w1', 'w2', 'w3')")});
    QuestionTable table(folder());
    table.setTableName(QStringLiteral("History.db"));
    // A NULL answer does not stop the table from opening. The error comes when that field is read,
    // and its neighbours stay readable.
    table.open();
    QCOMPARE(table.questionText(), QStringLiteral("Who?"));
    QVERIFY_THROWS_EXCEPTION(StoreError, table.fieldText(1));
    QCOMPARE(table.fieldText(2), QStringLiteral("w1"));
}

void TestQuestionTable::questionIsFoundByColumnName()
{
    // Question stands last here and Topic first. The question text must be found by name, while
    // fieldText() still goes by column position, so 1 to 4 remain the answers.
    WriteSqlite(folder().filePath(QStringLiteral("Science.db")),
                {QStringLiteral("CREATE TABLE questions (Topic, Answer, Wrong1, Wrong2, Wrong3, Question)"),
                 QStringLiteral("INSERT INTO questions VALUES ('Physics', 'a', 'w1', 'w2', 'w3', 'What falls?')")});
    QuestionTable table(folder());
    table.setTableName(QStringLiteral("Science.db"));
    table.open();
    QCOMPARE(table.questionText(), QStringLiteral("What falls?"));
    QCOMPARE(table.fieldText(1), QStringLiteral("a"));
    QCOMPARE(table.fieldText(4), QStringLiteral("w3"));
}

// A hexadecimal blob cast to TEXT is stored byte for byte, which is how text that is not valid
// UTF-8 gets into the table.
void TestQuestionTable::invalidUtf8IsReadWithoutCrashing()
{
    // "Caf", a lone Latin-1 e-acute byte, then " au lait"; the answer ends in
    // half of a two-byte sequence.
    WriteSqlite(folder().filePath(QStringLiteral("Music.db")),
                {QStringLiteral("CREATE TABLE questions (Question, Answer, Wrong1, Wrong2, Wrong3)"),
                 QStringLiteral("INSERT INTO questions VALUES (CAST(X'436166E9206175206C616974' AS TEXT), "
                                "CAST(X'4F4BC3' AS TEXT), 'w1', 'w2', 'w3')")});
    QuestionTable table(folder());
    table.setTableName(QStringLiteral("Music.db"));
    table.open();
    const QString question = table.questionText();
    QVERIFY2(question.startsWith(QStringLiteral("Caf")) && question.endsWith(QStringLiteral(" au lait")),
             qPrintable(question));
    // The decoder puts U+FFFD in place of the byte it cannot read and keeps the text on both sides
    // of it.
    QVERIFY(question.contains(QChar::ReplacementCharacter));
    // Only the beginning is checked, which leaves open what stands for the incomplete sequence at
    // the end.
    QVERIFY(table.fieldText(1).startsWith(QStringLiteral("OK")));
}

// Supplies main() with a QCoreApplication; reading tables needs no display.
QTEST_GUILESS_MAIN(TestQuestionTable)
#include "tst_questiontable.moc"
