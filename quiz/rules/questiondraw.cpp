// SPDX-License-Identifier: GPL-3.0-or-later
#include "questiondraw.h"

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
    for (CategorySlot &slot : session.Slots)
        slot.QuestionCursor = 1;
    session.CorrectCount.fill(0);
    session.AnsweredCount.fill(0);
}

// Draws `count` distinct record numbers from 1..recordCount in the order
// drawn, rejecting repeats.
QStringList drawDistinctNumbers(int count, int recordCount, QuizRandom &random)
{
    if (recordCount < count) {
        throw StoreError(QCoreApplication::translate("QuestionDraw",
                                                     "A question table holds %1 questions, %2 are needed.")
                             .arg(recordCount)
                             .arg(count));
    }
    QStringList numbers;
    QSet<int> drawn;
    while (numbers.size() < count) {
        const int candidate = random.below(recordCount) + 1;
        if (!drawn.contains(candidate)) {
            drawn.insert(candidate);
            numbers.append(QString::number(candidate));
        }
    }
    return numbers;
}

} // namespace

QList<TableShortfall> FindShortTables(QuestionTable &table, const QStringList &captions, int needed)
{
    QList<TableShortfall> shortfalls;
    for (const QString &caption : captions) {
        openCategory(table, caption);
        const int recordCount = table.recordCount();
        if (recordCount < needed)
            shortfalls.append({caption, recordCount});
    }
    table.close();
    return shortfalls;
}

void DrawQuestionNumbers(GameSession &session, const QStringList &captions, QuestionTable &table,
                         QuizRandom &random)
{
    resetCursorsAndCounters(session);
    random.reseed();
    const int slotsInPlay = std::min<int>(SlotCount, captions.size());
    try {
        for (int slot = 0; slot < slotsInPlay; ++slot) {
            openCategory(table, captions.at(slot));
            session.Slots[slot].QuestionNumbers +=
                drawDistinctNumbers(session.QuestionsPerCategory, table.recordCount(), random);
        }
        if (table.isOpen())
            table.first();
    } catch (...) {
        table.close(); // the table is left closed whatever happens
        throw;
    }
    table.close();
}
