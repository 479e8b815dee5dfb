// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played on the widget-free game: moves in; scores, turns,
// categories leaving the board, the end and the statistics out. Also where
// the right answer lands among the four, and what the memory of asked
// questions holds game after game.

#include "askedmemory.h"
#include "fixtures.h"
#include "questionstore.h"
#include "quizgame.h"
#include "quizrandom.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The entry of the marked question's right or a wrong answer.
int EntryOf(const Question &question, bool right)
{
    for (int entry = 0; entry < 4; ++entry) {
        if (question.answers.at(entry).startsWith(right ? QLatin1String("Right") : QLatin1String("Wrong")))
            return entry;
    }
    return -1;
}

// The record number of a marked question ("History question 7" is 7).
int RecordOf(const Question &question)
{
    return question.text.section(QLatin1Char(' '), -1).toInt();
}

GameSetup Setup(int players, int questionsPerCategory)
{
    GameSetup setup;
    setup.mode = players > 1 ? GameMode::MultiplePlayers : GameMode::SinglePlayer;
    setup.playerCount = players;
    for (int player = 1; player <= players; ++player)
        setup.names[player] = QStringList{"Ann", "Bob", "Cy", "Di"}.at(player - 1);
    setup.categories = AllCategories().mid(0, 5);
    setup.questionsPerCategory = questionsPerCategory;
    return setup;
}

} // namespace

class QuizGameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeGame_data();
    void wholeGame();
    void answerLandsInEveryEntry();
    void memoryAcrossNewRounds_data();
    void memoryAcrossNewRounds();
};

// Each row plays the first category on the board until the game ends; `moves`
// says which answers are right ('R') or wrong ('W').
void QuizGameTest::wholeGame_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("perCategory");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("turns");      // who plays after each move: 1..4
    QTest::addColumn<QString>("retirements"); // after each move: '+' a category left, '.' not
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QStringList>("percentages");

    QTest::newRow("one player, all right") << 1 << 2 << "RRRRRRRRRR" << "1111111111" << ".+.+.+.+.+"
                                           << QList<int>{20} << QStringList{"100"};
    QTest::newRow("one player keeps the turn when wrong")
        << 1 << 2 << "WRWRWRWRWW" << "1111111111" << ".+.+.+.+.+" << QList<int>{2} << QStringList{"40"};
    QTest::newRow("three players pass on a wrong answer")
        << 3 << 2 << "RWWRWRRRRR" << "1233111111" << ".+.+.+.+.+" << QList<int>{11, -1, 1}
        << QStringList{"86", "0", "50"};
    QTest::newRow("four players, wrong all round")
        << 4 << 2 << "WWWWWWWWWW" << "2341234123" << ".+.+.+.+.+" << QList<int>{-3, -3, -2, -2}
        << QStringList{"0", "0", "0", "0"};
    QTest::newRow("two players, one never answers")
        << 2 << 3 << "RRRRRRRRRRRRRRR" << "111111111111111" << "..+..+..+..+..+" << QList<int>{30, 0}
        << QStringList{"100", "\u2013"}; // a dash: no answers, no share
}

void QuizGameTest::wholeGame()
{
    QFETCH(int, players);
    QFETCH(int, perCategory);
    QFETCH(QString, moves);
    QFETCH(QString, turns);
    QFETCH(QString, retirements);
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, percentages);

    GameFolder folder(10);
    QuestionStore store{TableLocations(folder.dir())};
    QuizRandom random([] { return quint32(4242); });
    QuizGame game(Setup(players, perCategory), store, random);
    game.drawQuestions();
    QCOMPARE(game.categoriesInPlay(), AllCategories().mid(0, 5));
    QCOMPARE(game.currentPlayer(), 1);

    for (int move = 0; move < moves.size(); ++move) {
        QVERIFY(!game.isOver());
        const Category category = game.categoriesInPlay().first();
        const Question question = game.present(0);
        QVERIFY2(question.text.startsWith(CategoryStem(category)), qPrintable(question.text));
        const bool right = moves.at(move) == QLatin1Char('R');
        const int player = game.currentPlayer();
        const Verdict verdict = game.answer(EntryOf(question, right));
        QCOMPARE(verdict.correct, right);
        QCOMPARE(verdict.correctAnswer, QStringLiteral("Right %1").arg(RecordOf(question)));
        QCOMPARE(verdict.player, player);
        QCOMPARE(verdict.scoreChange, right ? 2 : -1);
        QCOMPARE(verdict.nextPlayer, turns.at(move).digitValue());
        QCOMPARE(game.currentPlayer(), verdict.nextPlayer);
        QCOMPARE(verdict.categoryRetired, retirements.at(move) == QLatin1Char('+'));
        QCOMPARE(game.categoriesInPlay().contains(category), !verdict.categoryRetired);
        QCOMPARE(verdict.gameOver, move == moves.size() - 1);
    }
    QVERIFY(game.isOver());
    const QList<PlayerResult> results = game.results();
    QCOMPARE(results.size(), players);
    for (int player = 1; player <= players; ++player) {
        QCOMPARE(results.at(player - 1).name, Setup(players, perCategory).names[player]);
        QCOMPARE(results.at(player - 1).score, scores.at(player - 1));
        QCOMPARE(game.score(player), scores.at(player - 1));
        QCOMPARE(results.at(player - 1).percentage, percentages.at(player - 1));
    }
}

// The right answer lands in any of the four entries, so that over many
// questions each entry holds it some of the time; the wrong answers keep
// their table order around it. The clock moves on between shuffles as the
// time of day does.
void QuizGameTest::answerLandsInEveryEntry()
{
    GameFolder folder(35);
    QuestionStore store{TableLocations(folder.dir())};
    quint32 now = 0;
    QuizRandom random([&now] { return now += 997; });
    QList<int> rightEntries(4, 0);
    for (int round = 0; round < 2; ++round) {
        QuizGame game(Setup(1, 35), store, random);
        game.drawQuestions();
        while (!game.isOver()) {
            const Question question = game.present(0);
            const int right = EntryOf(question, true);
            QVERIFY(right >= 0);
            rightEntries[right] += 1;
            QStringList wrong;
            for (int entry = 0; entry < 4; ++entry) {
                if (entry != right)
                    wrong.append(question.answers.at(entry).section(QLatin1Char(' '), 0, 1));
            }
            QCOMPARE(wrong, (QStringList{"Wrong A", "Wrong B", "Wrong C"}));
            game.answer(right);
        }
    }
    QStringList counts;
    for (int count : rightEntries)
        counts.append(QString::number(count));
    for (int entry = 0; entry < 4; ++entry) {
        QVERIFY2(rightEntries.at(entry) > 0, qPrintable(QStringLiteral("never in entry %1 (right answers by entry: %2)")
                                                           .arg(entry + 1)
                                                           .arg(counts.join(u'/'))));
    }
}

void QuizGameTest::memoryAcrossNewRounds_data()
{
    QTest::addColumn<int>("tableSize");
    QTest::addColumn<int>("perGame");
    QTest::addColumn<int>("games");
    QTest::newRow("a round of two games and a half") << 10 << 4 << 5;
    QTest::newRow("rounds of two whole games") << 6 << 3 << 5;
    QTest::newRow("every game a new round") << 5 << 5 << 3;
    QTest::newRow("one fresh question left over") << 7 << 3 << 5;
}

// Game after game the memory holds exactly the questions shown since its
// round began: a draw that runs out of fresh questions starts a new round
// with the first question shown, and the questions after it add to it.
void QuizGameTest::memoryAcrossNewRounds()
{
    QFETCH(int, tableSize);
    QFETCH(int, perGame);
    QFETCH(int, games);
    GameFolder folder(tableSize);
    QTemporaryDir state;
    const QString memoryFile = state.filePath(QStringLiteral("asked.db"));
    QuestionStore store{TableLocations(folder.dir())};
    quint32 now = 0;
    QuizRandom random([&now] { return now += 7919; });
    AskedMemory memory(memoryFile);

    QSet<int> expected; // the questions of the first category shown in this round
    for (int game = 1; game <= games; ++game) {
        QuizGame quiz(Setup(1, perGame), store, random, &memory);
        quiz.drawQuestions();
        if (tableSize - expected.size() < perGame)
            expected.clear(); // too few fresh ones: this game starts a new round
        for (int question = 0; question < perGame; ++question) {
            const Question shown = quiz.present(0);
            QVERIFY2(!expected.contains(RecordOf(shown)),
                     qPrintable(QStringLiteral("game %1: %2 again within its round").arg(game).arg(shown.text)));
            expected.insert(RecordOf(shown));
            quiz.answer(EntryOf(shown, true));
        }
        store.open(Category::ArtsLiterature);
        const QBitArray presented = AskedMemory(memoryFile).presented(store.version());
        store.close();
        QSet<int> remembered;
        for (int record = 1; record <= presented.size(); ++record) {
            if (presented.testBit(record - 1))
                remembered.insert(record);
        }
        QVERIFY2(remembered == expected, qPrintable(QStringLiteral("game %1: the memory holds %2 questions, %3 "
                                                                   "were shown in its round")
                                                        .arg(game)
                                                        .arg(remembered.size())
                                                        .arg(expected.size())));
    }
}

QTEST_GUILESS_MAIN(QuizGameTest)
#include "tst_quizgame.moc"
