// SPDX-License-Identifier: GPL-3.0-or-later
// Two hundred whole games back to back through the real windows, each started
// with New Game: the game must not grow in memory or in open files, and each
// game must still end with the statistics its answers earned.

#include "fixtures.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "startup.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

#include <unistd.h>

namespace {

constexpr int Games = 200;
constexpr int WarmUpGames = 10;
constexpr int QuestionsPerCategory = 2;
constexpr int AnswersPerGame = 5 * QuestionsPerCategory;
constexpr qint64 AllowedGrowthKiB = 2 * 1024;

// Resident memory of this process, from the second field of /proc/self/statm.
qint64 ResidentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// Open file descriptors of this process (the listing's own one included,
// the same in every count).
int OpenFileCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// What one game asks of the players and what its statistics must show.
struct GamePlan
{
    SetupAnswers setup;
    QList<bool> answers;     // right or wrong, in the order given
    QStringList statistics;  // name, % correct and score of each player
    int wrongAnswers = 0;
};

// Mostly single-player games; every twentieth game has two to four players.
// The categories and the answers vary from game to game.
GamePlan PlanGame(int game)
{
    GamePlan plan;
    const int players = game % 20 == 19 ? 2 + (game / 20) % 3 : 1;
    QStringList names;
    for (int player = 1; player <= players; ++player)
        names.append(QStringLiteral("G%1P%2").arg(game).arg(player));
    QList<int> categories;
    for (int offset = 0; offset < 5; ++offset)
        categories.append((game + offset) % 7);
    plan.setup = Setup(players, categories, QString::number(QuestionsPerCategory), names);

    std::array<int, 5> answered{}, correct{}, score{};
    int current = 1;
    for (int answer = 0; answer < AnswersPerGame; ++answer) {
        const bool right = (answer * 7 + game) % 5 != 0;
        plan.answers.append(right);
        ++answered.at(current);
        if (right) {
            ++correct.at(current);
            score.at(current) += 2;
        } else {
            ++plan.wrongAnswers;
            score.at(current) -= 1;
            current = current % players + 1; // a wrong answer passes the turn
        }
    }
    for (int player = 1; player <= players; ++player) {
        const QString percentage = answered.at(player) == 0
                                       ? QStringLiteral("\u2013")
                                       : QString::number(std::nearbyint(100.0 * correct.at(player) / answered.at(player)));
        plan.statistics << names.at(player - 1) << percentage << QString::number(score.at(player));
    }
    return plan;
}

} // namespace

class SoakTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ModalDriver::closeLeftovers(); }
    void manyGamesInARow();

private:
    void playGame(const GamePlan &plan);
    QWidget *board() const { return m_game->mainForm()->findChild<QWidget *>(QStringLiteral("frmQuiz")); }

    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<RecordingCuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    ModalDriver m_driver;
    quint32 m_tick = 0;
};

void SoakTest::playGame(const GamePlan &plan)
{
    QWidget *quiz = board();
    auto *categories = quiz->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"));
    auto *answers = quiz->findChild<QWidget *>(QStringLiteral("RadioGrpAnswers"));
    auto *next = quiz->findChild<QPushButton *>(QStringLiteral("BitBtn1"));
    m_driver.log.clear();
    m_cues->played.clear();
    for (int answer = 0; answer < plan.answers.size(); ++answer) {
        const bool right = plan.answers.at(answer);
        const QList<QRadioButton *> listed = categories->findChildren<QRadioButton *>();
        QVERIFY(!listed.isEmpty());
        listed.at(answer % listed.size())->click();
        QRadioButton *pick = nullptr;
        for (QRadioButton *entry : answers->findChildren<QRadioButton *>()) {
            if (entry->text().startsWith(right ? QStringLiteral("Right") : QStringLiteral("Wrong")))
                pick = entry;
        }
        QVERIFY2(pick, qPrintable(QStringLiteral("answer %1 of the game").arg(answer + 1)));
        pick->click();
        if (!right) {
            m_driver.then(QStringLiteral("Information"), [this](QWidget *box) {
                m_driver.log.append(BoxText(box).section(QLatin1Char('\n'), 0, 0));
                ClickBoxButton(box, QStringLiteral("OK"));
            });
        }
        if (answer == plan.answers.size() - 1) {
            m_driver.then(QStringLiteral("frmStats"), [this, &plan](QWidget *stats) {
                for (int player = 1; player <= plan.setup.players; ++player) {
                    for (const QString &field : {QStringLiteral("lblPlayer%1"), QStringLiteral("lblCorrect%1"),
                                                 QStringLiteral("lblScore%1")}) {
                        auto *label = stats->findChild<QLabel *>(field.arg(player));
                        m_driver.log.append(label ? label->text() : QStringLiteral("no label"));
                    }
                }
                Click(stats, QStringLiteral("BitBtn1"));
            });
        }
        next->click();
        QVERIFY(m_driver.finished());
    }
    QCOMPARE(m_driver.log.count(QStringLiteral("Wrong Answer - the correct answer is:")), plan.wrongAnswers);
    QCOMPARE(m_driver.log.mid(plan.wrongAnswers), plan.statistics);
    QCOMPARE(m_cues->played.count(QStringLiteral("correct.wav")), AnswersPerGame - plan.wrongAnswers);
    QCOMPARE(m_cues->played.count(QStringLiteral("wrong.wav")), plan.wrongAnswers);
    QCOMPARE(m_cues->played.count(QStringLiteral("finish.wav")), 1);
}

void SoakTest::manyGamesInARow()
{
    m_folder = std::make_unique<GameFolder>(10);
    m_cues = std::make_unique<RecordingCuePlayer>();
    // A new seed for every draw and shuffle.
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, [this] { return m_tick += 7919; });

    QElapsedTimer clock;
    clock.start();
    qint64 residentAfterWarmUp = 0;
    int filesAfterWarmUp = 0;
    for (int game = 0; game < Games; ++game) {
        const GamePlan plan = PlanGame(game);
        if (game == 0) {
            AddSetupSteps(m_driver, plan.setup);
            QVERIFY(m_game->start());
        } else {
            m_driver.then(QStringLiteral("Confirm"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("&Yes")); });
            AddSetupSteps(m_driver, plan.setup);
            m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
        }
        QVERIFY2(m_driver.finished(), qPrintable(QStringLiteral("set-up of game %1").arg(game + 1)));
        playGame(plan);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("game %1 went wrong").arg(game + 1)));
        if (game + 1 == WarmUpGames) {
            residentAfterWarmUp = ResidentKiB();
            filesAfterWarmUp = OpenFileCount();
        }
    }
    const qint64 elapsed = clock.elapsed();
    const qint64 resident = ResidentKiB();
    const int files = OpenFileCount();
    qInfo("%d games in %lld ms (%.1f ms a game); resident %lld KiB after %d games, %lld KiB after %d; "
          "open files %d, then %d",
          Games, elapsed, double(elapsed) / Games, residentAfterWarmUp, WarmUpGames, resident, Games,
          filesAfterWarmUp, files);
    QVERIFY(residentAfterWarmUp > 0);
    QVERIFY2(resident - residentAfterWarmUp < AllowedGrowthKiB,
             qPrintable(QStringLiteral("resident memory grew by %1 KiB").arg(resident - residentAfterWarmUp)));
    QVERIFY2(files <= filesAfterWarmUp,
             qPrintable(QStringLiteral("open files grew from %1 to %2").arg(filesAfterWarmUp).arg(files)));
    m_game.reset();
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
