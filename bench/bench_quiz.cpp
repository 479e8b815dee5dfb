// SPDX-License-Identifier: GPL-3.0-or-later
// How the question store scales: presenting one question and drawing a whole
// game's questions, from tables of a hundred and of a million records. The
// figures are printed for comparison by eye; nothing here asserts a time.
#include "askedmemory.h"
#include "categories.h"
#include "gamesession.h"
#include "questiondraw.h"
#include "questiontable.h"
#include "quizrandom.h"
#include "tablewriter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

const QString TableFile = QStringLiteral("Music.db");

QString BenchQuestion(int n)
{
    return QStringLiteral("Bench question %1").arg(n);
}

// Records like the bulk insert below writes them, for the small table.
QList<QuestionRecord> BenchRecords(int count)
{
    QList<QuestionRecord> records;
    for (int n = 1; n <= count; ++n)
        records.append({BenchQuestion(n), QStringLiteral("Right %1").arg(n),
                        {QStringLiteral("Wrong A %1").arg(n), QStringLiteral("Wrong B %1").arg(n),
                         QStringLiteral("Wrong C %1").arg(n)}});
    return records;
}

// A million records would need hundreds of megabytes as QuestionRecords, so
// the question tool writes the empty table (its schema, rowids from 1) and
// SQLite fills it in one transaction from a counting query.
bool FillTable(const QString &path, int count)
{
    WriteQuestionTable(path, {});
    sqlite3 *db = nullptr;
    bool filled = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    const QByteArray sql = QStringLiteral(
                               "PRAGMA journal_mode = MEMORY; BEGIN;"
                               "INSERT INTO questions (rowid, Question, Answer, Wrong1, Wrong2, Wrong3) "
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "SELECT i, 'Bench question ' || i, 'Right ' || i, 'Wrong A ' || i, "
                               "'Wrong B ' || i, 'Wrong C ' || i FROM n;"
                               "COMMIT;")
                               .arg(count)
                               .toUtf8();
    filled = filled && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!filled)
        qWarning("%s", sqlite3_errmsg(db));
    sqlite3_close(db);
    return filled;
}

// A memory in which the first `presented` records of the table at `path`
// were presented. Marking them one by one would take a transaction each, so
// the remembered bits are written at once.
bool FillMemory(const QString &memoryFile, const QString &tablePath, int presented)
{
    QuestionTable table(QDir(QFileInfo(tablePath).path()));
    table.setTableName(QFileInfo(tablePath).fileName());
    table.open();
    const TableVersion version = TableVersion::of(table);
    AskedMemory(memoryFile).markPresented(version, 1, true);
    QBitArray bits(version.recordCount);
    bits.fill(true, 0, presented);
    sqlite3 *db = nullptr;
    sqlite3_stmt *update = nullptr;
    bool filled = sqlite3_open(QFile::encodeName(memoryFile).constData(), &db) == SQLITE_OK
                  && sqlite3_prepare_v2(db, "UPDATE asked SET presented = ?", -1, &update, nullptr) == SQLITE_OK
                  && sqlite3_bind_blob(update, 1, bits.bits(), int((bits.size() + 7) / 8), SQLITE_TRANSIENT)
                         == SQLITE_OK
                  && sqlite3_step(update) == SQLITE_DONE;
    sqlite3_finalize(update);
    sqlite3_close(db);
    return filled && AskedMemory(memoryFile).presented(version).count(true) == presented;
}

// The five categories of a game, in slot order.
QStringList SlotCaptions()
{
    return CategoryCaptions().mid(0, SlotCount);
}

} // namespace

class BenchQuiz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void presentQuestion_data();
    void presentQuestion();
    void drawQuestions_data();
    void drawQuestions();
    void drawWithMemory_data();
    void drawWithMemory();

private:
    // A folder whose five game categories all read the one table `TableFile`
    // of `count` records, through symbolic links named like their tables.
    bool makeFolder(int count);
    void addSizeRows();

    QTemporaryDir m_dir;
    QList<int> m_sizes = {100, 1'000'000};
};

bool BenchQuiz::makeFolder(int count)
{
    const QString name = QString::number(count);
    if (!QDir(m_dir.path()).mkdir(name))
        return false;
    const QDir folder(m_dir.filePath(name));
    const QString table = folder.filePath(TableFile);
    QElapsedTimer timer;
    timer.start();
    if (count <= 1000)
        WriteQuestionTable(table, BenchRecords(count));
    else if (!FillTable(table, count))
        return false;
    qInfo("%d records written in %lld ms (%lld bytes)", count, timer.elapsed(), QFileInfo(table).size());
    for (const QString &caption : SlotCaptions()) {
        const QString link = folder.filePath(CategoryTableName(caption));
        if (link != table && !QFile::link(table, link))
            return false;
    }
    return true;
}

void BenchQuiz::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int count : m_sizes) {
        QVERIFY(makeFolder(count));
        // The first count walks the whole table; the game does it once per
        // run, in the set-up's check for short tables. Shown, not measured.
        QuestionTable table(QDir(m_dir.filePath(QString::number(count))));
        table.setTableName(TableFile);
        QElapsedTimer timer;
        timer.start();
        table.open();
        QCOMPARE(table.recordCount(), count);
        qInfo("%d records: first open and count %.3f ms", count, timer.nsecsElapsed() / 1e6);
        table.goTo(count);
        QCOMPARE(table.questionText(), BenchQuestion(count));
    }
}

void BenchQuiz::addSizeRows()
{
    QTest::addColumn<int>("count");
    for (int count : m_sizes)
        QTest::addRow("%d records", count) << count;
}

void BenchQuiz::presentQuestion_data()
{
    addSizeRows();
}

void BenchQuiz::presentQuestion()
{
    QFETCH(int, count);
    QuestionTable table(QDir(m_dir.filePath(QString::number(count))));
    table.setTableName(TableFile);
    QRandomGenerator generator(count);
    qsizetype characters = 0;
    QBENCHMARK {
        table.open();
        table.goTo(int(generator.bounded(count)) + 1);
        characters += table.questionText().size();
        for (int position = 1; position <= 4; ++position)
            characters += table.fieldText(position).size();
        table.close();
    }
    QVERIFY(characters > 0);
}

void BenchQuiz::drawQuestions_data()
{
    addSizeRows();
}

void BenchQuiz::drawQuestions()
{
    QFETCH(int, count);
    QuestionTable table(QDir(m_dir.filePath(QString::number(count))));
    QuizRandom random;
    GameSession session;
    session.questionsPerCategory = MaxQuestionsPerCategory;
    QBENCHMARK {
        ResetGameSession(session);
        DrawQuestionNumbers(session, SlotCaptions(), table, random);
    }
    QCOMPARE(session.slots[SlotCount - 1].questionNumbers.size(), MaxQuestionsPerCategory);
}

// The draw of a whole game when the memory of asked questions is nearly
// full: the fresh questions must be found without walking the table.
void BenchQuiz::drawWithMemory_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("presented");
    QTest::addRow("100 records, none presented") << 100 << 0;
    QTest::addRow("100 records, 90 presented") << 100 << 90;
    QTest::addRow("1000000 records, 999000 presented") << 1'000'000 << 999'000;
}

void BenchQuiz::drawWithMemory()
{
    QFETCH(int, count);
    QFETCH(int, presented);
    const QDir folder(m_dir.filePath(QString::number(count)));
    const QString memoryFile = m_dir.filePath(QStringLiteral("memory-%1-%2.db").arg(count).arg(presented));
    QVERIFY(FillMemory(memoryFile, folder.filePath(TableFile), presented));
    AskedMemory memory(memoryFile);
    QuestionTable table(folder);
    QuizRandom random;
    GameSession session;
    session.questionsPerCategory = MaxQuestionsPerCategory;
    QBENCHMARK {
        ResetGameSession(session);
        DrawQuestionNumbers(session, SlotCaptions(), table, random, &memory);
    }
    // With 1,000 fresh questions left, every one drawn is fresh.
    if (count - presented >= MaxQuestionsPerCategory) {
        for (const QString &number : session.slots[0].questionNumbers)
            QVERIFY(number.toInt() > presented);
    }
}

QTEST_GUILESS_MAIN(BenchQuiz)
#include "bench_quiz.moc"
