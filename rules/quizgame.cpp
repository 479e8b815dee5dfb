// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizgame.h"

#include "askedmemory.h"
#include "judging.h"
#include "questiondraw.h"
#include "questionstore.h"
#include "quizrandom.h"
#include "statistics.h"

#include <QCoreApplication>

// The question on the board until it is answered.
struct QuizGame::Presented
{
    int place = -1;
    std::array<QString, 4> answers; // as stored, in the order shown
    QString correctAnswer;
};

QuizGame::QuizGame(const GameSetup &setup, QuestionStore &store, QuizRandom &random, AskedMemory *memory)
    : m_setup(setup)
    , m_store(store)
    , m_random(random)
    , m_memory(memory)
    , m_inPlay(setup.categories.mid(0, SlotCount))
{
    m_session.mode = setup.mode;
    m_session.playerCount = setup.playerCount;
    m_session.playerName = setup.names;
    m_session.questionsPerCategory = setup.questionsPerCategory;
}

QuizGame::~QuizGame() = default;

void QuizGame::drawQuestions()
{
    DrawQuestionNumbers(m_session, m_inPlay, m_store, m_random, m_memory);
}

Question QuizGame::present(int place)
{
    const CategorySlot &slot = m_session.slots.at(place);
    const int record = slot.questionNumbers.value(slot.questionCursor - 1);
    QuestionTable &table = m_store.open(m_inPlay.at(place));
    table.goTo(record);
    if (record < 1 || table.currentRecord() != record) {
        throw StoreError(QCoreApplication::translate("QuizGame", "Question %1 of %2 is missing.")
                             .arg(record)
                             .arg(table.tableName()));
    }
    // Read every field before showing any, so a broken record shows nothing.
    m_random.reseed();
    const std::array<int, 4> positions = AnswerPlacement(m_random.below(4));
    auto presented = std::make_unique<Presented>();
    presented->place = place;
    for (int entry = 0; entry < 4; ++entry)
        presented->answers.at(entry) = table.fieldText(positions.at(entry));
    presented->correctAnswer = table.fieldText(1);
    Question question{table.questionText(), presented->answers};
    m_presented = std::move(presented);
    rememberPresented(place, record);
    return question;
}

// A question counts as asked once the players have seen it, so questions
// drawn for a game that was abandoned come again later. The first question
// shown after a draw that ran out of fresh ones starts the table's new round.
void QuizGame::rememberPresented(int place, int record)
{
    CategorySlot &slot = m_session.slots.at(place);
    if (m_memory)
        m_memory->markPresented(m_store.version(), record, slot.memoryStartsOver);
    slot.memoryStartsOver = false;
}

Verdict QuizGame::answer(int entry)
{
    if (!m_presented || entry < 0 || entry > 3)
        throw std::logic_error("no question awaits this answer");
    const std::unique_ptr<Presented> presented = std::move(m_presented);
    Verdict verdict;
    verdict.player = m_session.currentPlayer;
    verdict.correct = IsCorrectAnswer(presented->answers.at(entry), presented->correctAnswer);
    verdict.correctAnswer = presented->correctAnswer;
    const int scoreBefore = m_session.score[verdict.player];
    RecordAnswer(m_session, verdict.correct);
    verdict.scoreChange = m_session.score[verdict.player] - scoreBefore;
    verdict.nextPlayer = m_session.currentPlayer;
    if (AdvanceOrRetire(m_session, presented->place, int(m_inPlay.size())) == SlotOutcome::Retired) {
        m_inPlay.removeAt(presented->place);
        m_store.close();
        verdict.categoryRetired = true;
    }
    verdict.gameOver = m_inPlay.isEmpty();
    return verdict;
}

QList<PlayerResult> QuizGame::results() const
{
    QList<PlayerResult> results;
    for (int player = 1; player <= m_session.playerCount; ++player) {
        results.append({m_session.playerName[player], m_session.score[player],
                        PercentageText(m_session.correctCount[player], m_session.answeredCount[player])});
    }
    return results;
}
