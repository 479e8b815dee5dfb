// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of question numbers before a game and the check for tables too
// short to draw from.
#include "categories.h"
#include "fixtures.h"
#include "questiondraw.h"
#include "questiontable.h"
#include "quizrandom.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The five categories a game plays, in slot order.
QStringList SlotCaptions()
{
    // Slot i's category is element i of this list. writeTables() pairs it with counts[i] and the
    // shortfall test looks captions up by slot number, so the order matters as much as the
    // content.
    return CategoryCaptions().mid(0, SlotCount);
}

// The lambda holds its own copy of the time, so the clock stays usable after the call returns and
// gives the same value however often it is read.
QuizRandom::Clock FixedClock(quint32 milliseconds)
{
    return [milliseconds] { return milliseconds; };
}

} // namespace

// Each test writes its tables with writeTables(), draws into a GameSession through
// DrawQuestionNumbers() and looks at the slots' number lists. Clocks are fixed, so a failing draw
// can be repeated exactly.
class TestQuestionDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void exactCountDrawsEveryRecordOnce();
    void numbersAreDistinctAndInRange();
    void fixedClockRepeatsTheDraw();
    void resetsCursorsAndCountersAndClosesTable();
    void appendsToExistingLists();
    void shortTablesAreFoundAndRefused_data();
    void shortTablesAreFoundAndRefused();

private:
    // Writes the table of slot i's category with counts[i] marked questions.
    void writeTables(const QList<int> &counts);
    // The lists of a fresh session after one draw of `perCategory` questions.
    std::array<QStringList, SlotCount> draw(QuizRandom &random, int perCategory);

    // Declared before m_table so that the table object is destroyed first and the folder is
    // deleted after it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QuestionTable> m_table;
};

// Qt Test calls this before each test function and before each data row, so tables written for one
// row never reach the next.
void TestQuestionDraw::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_table = std::make_unique<QuestionTable>(QDir(m_dir->path()));
}

void TestQuestionDraw::writeTables(const QList<int> &counts)
{
    const QStringList captions = SlotCaptions();
    // counts may have at most SlotCount entries, since each one needs a caption. A count of 0
    // writes a table without records.
    for (int slot = 0; slot < counts.size(); ++slot)
        WriteTable(QDir(m_dir->path()), CategoryTableName(captions.at(slot)), MarkedQuestions(counts.at(slot)));
}

std::array<QStringList, SlotCount> TestQuestionDraw::draw(QuizRandom &random, int perCategory)
{
    // The session must be new on each call: a draw appends to the lists it finds, so a reused
    // session would return 20 numbers after two draws of 10.
    GameSession session;
    session.questionsPerCategory = perCategory;
    DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);
    std::array<QStringList, SlotCount> lists;
    for (int slot = 0; slot < SlotCount; ++slot)
        lists[slot] = session.slots[slot].questionNumbers;
    return lists;
}

void TestQuestionDraw::exactCountDrawsEveryRecordOnce()
{
    constexpr int Records = 7;
    // Round brackets matter here: they build SlotCount copies of Records, while braces would build
    // a list of just those two numbers.
    writeTables(QList<int>(SlotCount, Records));
    GameSession session;
    session.questionsPerCategory = Records;
    QuizRandom random(FixedClock(1234));
    DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);

    QStringList everyRecord;
    for (int n = 1; n <= Records; ++n)
        everyRecord.append(QString::number(n));
    for (const CategorySlot &slot : session.slots) {
        // A sorted copy hides the drawn order, which is free, and leaves the content. With 7
        // records and 7 questions it must be exactly 1 to 7, so a repeat would show up as a
        // missing number. Sorting by value keeps "10" after "2" should Records grow.
        QStringList sorted = slot.questionNumbers;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        // Compared as text: plain decimal numbers, no padding or signs.
        QCOMPARE(sorted, everyRecord);
    }
}

void TestQuestionDraw::numbersAreDistinctAndInRange()
{
    constexpr int Records = 40;
    writeTables(QList<int>(SlotCount, Records));
    // The clock values are the first two milliseconds of a day and its last one, 24 * 60 * 60 *
    // 1000 - 1.
    for (quint32 clock : {0u, 1u, 86'399'999u}) {
        GameSession session;
        session.questionsPerCategory = MaxQuestionsPerCategory;
        QuizRandom random(FixedClock(clock));
        DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);
        for (const CategorySlot &slot : session.slots) {
            QCOMPARE(slot.questionNumbers.size(), MaxQuestionsPerCategory);
            QSet<int> seen;
            for (const QString &text : slot.questionNumbers) {
                bool isNumber = false;
                const int number = text.toInt(&isNumber);
                QVERIFY2(isNumber && number >= 1 && number <= Records, qPrintable(text));
                QVERIFY2(!seen.contains(number), qPrintable(QStringLiteral("%1 drawn twice").arg(number)));
                seen.insert(number);
            }
        }
    }
}

void TestQuestionDraw::fixedClockRepeatsTheDraw()
{
    // With 1000 records to choose 10 from in each slot, two different seeds are most unlikely to
    // give equal lists by chance, which the last check relies on.
    writeTables(QList<int>(SlotCount, 1000));
    // Each draw reseeds from the clock, so one source drawn from twice
    // repeats itself while the time of day stands still.
    QuizRandom random(FixedClock(5555));
    const auto first = draw(random, 10);
    QCOMPARE(draw(random, 10), first);
    // The clock does decide the draw: another time of day, other numbers.
    QuizRandom later(FixedClock(5556));
    QVERIFY(draw(later, 10) != first);
}

void TestQuestionDraw::resetsCursorsAndCountersAndClosesTable()
{
    writeTables(QList<int>(SlotCount, 10));
    GameSession session;
    session.questionsPerCategory = 3;
    // The cursor and the counters below start away from the expected 1 and 0, so a draw that
    // leaves them alone fails.
    for (CategorySlot &slot : session.slots)
        slot.questionCursor = 4;
    // Players count from 1, so index 0 of the counters is neither set nor checked.
    for (int player = 1; player <= MaxPlayers; ++player) {
        session.correctCount[player] = player;
        session.answeredCount[player] = 2 * player;
    }
    QuizRandom random(FixedClock(42));
    DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);

    for (const CategorySlot &slot : session.slots)
        QCOMPARE(slot.questionCursor, 1);
    for (int player = 1; player <= MaxPlayers; ++player) {
        QCOMPARE(session.correctCount[player], 0);
        QCOMPARE(session.answeredCount[player], 0);
    }
    QVERIFY(!m_table->isOpen());
}

void TestQuestionDraw::appendsToExistingLists()
{
    writeTables(QList<int>(SlotCount, 10));
    GameSession session;
    session.questionsPerCategory = 3;
    // "99" cannot come from a table of 10 records, so finding it in front shows that the three new
    // numbers went behind it: 1 + 3 = 4.
    for (CategorySlot &slot : session.slots)
        slot.questionNumbers = QStringList{QStringLiteral("99")};
    QuizRandom random(FixedClock(7));
    DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);
    for (const CategorySlot &slot : session.slots) {
        QCOMPARE(slot.questionNumbers.size(), 4);
        QCOMPARE(slot.questionNumbers.first(), QStringLiteral("99"));
    }

    // New Game empties the lists before the next draw.
    ResetGameSession(session);
    // Without the reset this second draw would leave 4 + 3 = 7 entries.
    DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);
    for (const CategorySlot &slot : session.slots)
        QCOMPARE(slot.questionNumbers.size(), 3);
}

void TestQuestionDraw::shortTablesAreFoundAndRefused_data()
{
    QTest::addColumn<QList<int>>("counts"); // records per slot's table
    QTest::addColumn<QList<int>>("shortSlots");
    // Needed is 5 in the test, so the two tables with exactly 5 records are long enough; the 4 in
    // the next row is the first count that falls short.
    QTest::newRow("none short") << QList<int>{5, 6, 9, 5, 20} << QList<int>{};
    QTest::newRow("one short") << QList<int>{10, 10, 4, 10, 10} << QList<int>{2};
    QTest::newRow("empty table") << QList<int>{10, 0, 10, 10, 10} << QList<int>{1};
    QTest::newRow("first and last short") << QList<int>{1, 10, 10, 10, 3} << QList<int>{0, 4};
}

void TestQuestionDraw::shortTablesAreFoundAndRefused()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, shortSlots);
    constexpr int Needed = 5;
    writeTables(counts);

    const QList<TableShortfall> found = FindShortTables(*m_table, SlotCaptions(), Needed);
    // Comparing sizes first keeps the at(i) calls below in range. The shortfalls are expected in
    // slot order.
    QCOMPARE(found.size(), shortSlots.size());
    for (int i = 0; i < shortSlots.size(); ++i) {
        QCOMPARE(found.at(i).caption, SlotCaptions().at(shortSlots.at(i)));
        QCOMPARE(found.at(i).recordCount, counts.at(shortSlots.at(i)));
    }
    QVERIFY(!m_table->isOpen());

    GameSession session;
    session.questionsPerCategory = Needed;
    QuizRandom random(FixedClock(99));
    if (shortSlots.isEmpty()) {
        DrawQuestionNumbers(session, SlotCaptions(), *m_table, random);
        for (const CategorySlot &slot : session.slots)
            QCOMPARE(slot.questionNumbers.size(), Needed);
    } else {
        // One short table is enough to refuse the whole draw, even though the other slots could be
        // filled.
        QVERIFY_THROWS_EXCEPTION(StoreError, DrawQuestionNumbers(session, SlotCaptions(), *m_table, random));
    }
}

// Provides a main() with a QCoreApplication, so the test runs without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestQuestionDraw)
#include "tst_questiondraw.moc"
