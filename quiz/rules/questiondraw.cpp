// SPDX-License-Identifier: GPL-3.0-or-later
#include "questiondraw.h"

#include "askedmemory.h"
#include "categories.h"
#include "questiontable.h"
#include "quizrandom.h"

#include <QCoreApplication>
#include <QSet>

namespace {

void openCategory(QuestionTable &table, const QString &caption)
{
    table.close();
    table.setTableName(CategoryTableName(caption));
    table.open();
}

void resetCursorsAndCounters(GameSession &session)
{
    for (CategorySlot &slot : session.slots) {
        slot.questionCursor = 1;
        slot.memoryStartsOver = false;
    }
    session.correctCount.fill(0);
    session.answeredCount.fill(0);
}

void checkEnough(int count, int recordCount)
{
    if (recordCount < count) {
        throw StoreError(QCoreApplication::translate("QuestionDraw",
                                                     "A question table holds %1 questions, %2 are needed.")
                             .arg(recordCount)
                             .arg(count));
    }
}

// Adds records drawn at random from 1..recordCount to `numbers` until it
// holds `count`, rejecting repeats and records `excluded` says no to. Cheap
// while at least half of the table is eligible; the caller sees to that.
template <typename Excluded>
void drawByRejection(QList<int> &numbers, int count, int recordCount, QuizRandom &random, Excluded excluded)
{
    QSet<int> drawn(numbers.cbegin(), numbers.cend());
    while (numbers.size() < count) {
        const int candidate = random.below(recordCount) + 1;
        if (!drawn.contains(candidate) && !excluded(candidate)) {
            drawn.insert(candidate);
            numbers.append(candidate);
        }
    }
}

// The records not presented, in order. Whole bytes of presented records
// are skipped, so a nearly used-up table of a million records is scanned in
// a blink.
QList<int> unpresentedRecords(const QBitArray &presented, int recordCount)
{
    QList<int> records;
    const auto *bytes = reinterpret_cast<const unsigned char *>(presented.bits());
    for (int byte = 0; byte * 8 < recordCount; ++byte) {
        if (bytes[byte] == 0xFF)
            continue;
        for (int bit = 0; bit < 8 && byte * 8 + bit < recordCount; ++bit) {
            if (!(bytes[byte] & (1u << bit)))
                records.append(byte * 8 + bit + 1);
        }
    }
    return records;
}

// Takes `count` of `pool` at random (a partial shuffle).
QList<int> takeAtRandom(QList<int> pool, int count, QuizRandom &random)
{
    for (int index = 0; index < count; ++index)
        std::swap(pool[index], pool[index + random.below(int(pool.size()) - index)]);
    pool.resize(count);
    return pool;
}

} // namespace

QList<TableShortfall> FindShortTables(QuestionTable &table, const QStringList &captions, int needed)
{
    QList<TableShortfall> shortfalls;
    for (const QString &caption : captions) {
        openCategory(table, caption);
        const int recordCount = table.recordCount();
        if (recordCount < needed)
            shortfalls.append({caption, recordCount, table.filePath(), table.origin()});
    }
    table.close();
    return shortfalls;
}

void DrawQuestionNumbers(GameSession &session, const QStringList &captions, QuestionTable &table,
                         QuizRandom &random, AskedMemory *memory)
{
    resetCursorsAndCounters(session);
    random.reseed();
    const int slotsInPlay = std::min<int>(SlotCount, captions.size());
    try {
        for (int slot = 0; slot < slotsInPlay; ++slot) {
            openCategory(table, captions.at(slot));
            const int recordCount = table.recordCount();
            const QBitArray presented = memory ? memory->presented(TableVersion::of(table)) : QBitArray();
            const CategoryDraw draw = DrawCategory(session.questionsPerCategory, recordCount, presented, random);
            for (int number : draw.numbers)
                session.slots[slot].questionNumbers.append(QString::number(number));
            session.slots[slot].memoryStartsOver = draw.startsOver;
        }
        if (table.isOpen())
            table.first();
    } catch (...) {
        table.close(); // the table is left closed whatever happens
        throw;
    }
    table.close();
}

CategoryDraw DrawCategory(int count, int recordCount, const QBitArray &presented, QuizRandom &random)
{
    checkEnough(count, recordCount);
    CategoryDraw draw;
    const int unpresented = presented.isEmpty() ? recordCount : recordCount - int(presented.count(true));
    if (unpresented * 2 >= recordCount && unpresented >= count) {
        // Most of the table is fresh (always so without a memory): draw as
        // ever, passing over what was presented.
        drawByRejection(draw.numbers, count, recordCount, random,
                        [&](int record) { return !presented.isEmpty() && presented.testBit(record - 1); });
        return draw;
    }
    const QList<int> fresh = unpresentedRecords(presented, recordCount);
    draw.numbers = takeAtRandom(fresh, std::min<int>(count, fresh.size()), random);
    if (draw.numbers.size() < count) {
        // Every fresh question is in; the rest come from those presented
        // before, and the memory starts a new round.
        draw.startsOver = true;
        drawByRejection(draw.numbers, count, recordCount, random, [](int) { return false; });
        draw.numbers = takeAtRandom(draw.numbers, count, random);
    }
    return draw;
}
