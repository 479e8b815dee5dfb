// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played through the real windows: set-up dialogs, the board,
// the wrong-answer box, the statistics window and New Game.

#include "askedmemory.h"
#include "fixtures.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "questiontable.h"
#include "setupsteps.h"
#include "startup.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QWidget *findIn(QWidget *root, const QString &name)
{
    QWidget *found = root->findChild<QWidget *>(name);
    if (!found)
        qWarning("no widget named %s", qPrintable(name));
    return found;
}

QString labelText(QWidget *root, const QString &name)
{
    auto *label = qobject_cast<QLabel *>(findIn(root, name));
    return label ? label->text() : QString();
}

QList<QRadioButton *> entries(QWidget *board, const QString &group)
{
    return findIn(board, group)->findChildren<QRadioButton *>();
}

} // namespace

class GameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void threePlayersThenNewGameForOne();
    void newGameWhileQuestionShown();
    void tableVanishesDuringGame();
    void freshQuestionsGameAfterGame();

private:
    void startGame(const SetupAnswers &setup);
    // Picks the board's first category, then the right or a wrong answer,
    // and presses "Continue....". A wrong answer's box is answered.
    void answerFirstCategory(bool correctly, QString *question = nullptr);
    QWidget *board() const { return m_game->mainForm()->findChild<QWidget *>(QStringLiteral("frmQuiz")); }

    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<RecordingCuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    std::unique_ptr<ModalDriver> m_driver;
};

void GameTest::init()
{
    m_folder = std::make_unique<GameFolder>(10);
    m_cues = std::make_unique<RecordingCuePlayer>();
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, [] { return quint32(4242); });
    m_driver = std::make_unique<ModalDriver>();
}

void GameTest::cleanup()
{
    ModalDriver::closeLeftovers();
    m_driver.reset();
    m_game.reset();
}

void GameTest::startGame(const SetupAnswers &setup)
{
    AddSetupSteps(*m_driver, setup);
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
    QCOMPARE(m_driver->log, (QStringList{"frmGameType", "frmCategories", "frmPlayerName"}));
    m_driver->log.clear();
}

void GameTest::answerFirstCategory(bool correctly, QString *question)
{
    QWidget *quiz = board();
    entries(quiz, QStringLiteral("RadioGrpCategories")).first()->click();
    if (question)
        *question = labelText(quiz, QStringLiteral("DBText1"));
    QCOMPARE(labelText(quiz, QStringLiteral("lblStatus")), QStringLiteral("Choose your answer to this question"));
    const QString wanted = correctly ? QStringLiteral("Right") : QStringLiteral("Wrong");
    int rightAnswers = 0;
    QRadioButton *pick = nullptr;
    for (QRadioButton *answer : entries(quiz, QStringLiteral("RadioGrpAnswers"))) {
        rightAnswers += answer->text().startsWith(QStringLiteral("Right"));
        if (!pick && answer->text().startsWith(wanted))
            pick = answer;
    }
    QCOMPARE(rightAnswers, 1);
    QVERIFY(pick);
    pick->click();
    auto *next = qobject_cast<QPushButton *>(findIn(quiz, QStringLiteral("BitBtn1")));
    QVERIFY(next->isEnabled());
    if (!correctly) {
        m_driver->then(QStringLiteral("Information"), [this](QWidget *box) {
            m_driver->log.append(BoxText(box));
            ClickBoxButton(box, QStringLiteral("OK"));
        });
    }
    next->click();
    QVERIFY(!next->isEnabled());
}

void GameTest::threePlayersThenNewGameForOne()
{
    startGame(Setup(3, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann", "Bob", "Cy"}));
    QWidget *quiz = board();
    QCOMPARE(labelText(quiz, QStringLiteral("lblCurrentPlayer")), QStringLiteral("Ann"));
    QCOMPARE(entries(quiz, QStringLiteral("RadioGrpCategories")).size(), 5);
    QVERIFY(findIn(quiz, QStringLiteral("lblPlayer3"))->isVisibleTo(quiz));
    QVERIFY(!findIn(quiz, QStringLiteral("lblPlayer4"))->isVisibleTo(quiz));

    // Ann right, Ann wrong, Bob wrong, Cy right, Cy wrong, then Ann right five times.
    const QList<bool> answers = {true, false, false, true, false, true, true, true, true, true};
    const QStringList turnAfter = {"Ann", "Bob", "Cy", "Cy", "Ann", "Ann", "Ann", "Ann", "Ann", "Ann"};
    const QStringList firstQuestions = {"ArtsLiterature", "ArtsLiterature", "Entertainment", "Entertainment",
                                        "Geography",      "Geography",      "History",       "History",
                                        "Music",          "Music"};
    for (int click = 0; click < answers.size(); ++click) {
        if (click == answers.size() - 1) {
            m_driver->then(QStringLiteral("frmStats"), [this](QWidget *stats) {
                m_driver->log.append(stats->objectName());
                for (const char *name : {"lblPlayer1", "lblCorrect1", "lblScore1", "lblPlayer2", "lblCorrect2",
                                            "lblScore2", "lblPlayer3", "lblCorrect3", "lblScore3"})
                    m_driver->log.append(labelText(stats, QString::fromLatin1(name)));
                m_driver->log.append(findIn(stats, QStringLiteral("lblPlayer4"))->isVisibleTo(stats)
                                         ? QStringLiteral("row 4 shown")
                                         : QStringLiteral("row 4 hidden"));
                Click(stats, QStringLiteral("BitBtn1"));
            });
        }
        QString question;
        answerFirstCategory(answers.at(click), &question);
        QVERIFY2(question.startsWith(firstQuestions.at(click)), qPrintable(question));
        QCOMPARE(labelText(quiz, QStringLiteral("lblCurrentPlayer")), turnAfter.at(click));
        QCOMPARE(entries(quiz, QStringLiteral("RadioGrpCategories")).size(), 5 - (click + 1) / 2);
    }
    QVERIFY(m_driver->finished());
    QCOMPARE(m_driver->log.filter(QRegularExpression(QStringLiteral("^Wrong Answer - the correct answer is:\n\nRight \\d+$")))
                 .size(),
             3);
    const QStringList stats = m_driver->log.mid(m_driver->log.indexOf(QStringLiteral("frmStats")) + 1);
    QCOMPARE(stats, (QStringList{"Ann", "86", "11", "Bob", "0", "-1", "Cy", "50", "1", "row 4 hidden"}));
    QCOMPARE(labelText(quiz, QStringLiteral("lblStatus")), QStringLiteral("Start a new game or exit Askwright"));
    QCOMPARE(findIn(quiz, QStringLiteral("lblStatus"))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(m_cues->played.count(QStringLiteral("correct.wav")), 7);
    QCOMPARE(m_cues->played.count(QStringLiteral("wrong.wav")), 3);
    QCOMPARE(m_cues->played.count(QStringLiteral("finish.wav")), 1);

    // New Game: confirmed, then a single-player game with one wrong answer.
    m_driver->log.clear();
    m_driver->then(QStringLiteral("Confirm"), [this](QWidget *box) {
        m_driver->log.append(BoxText(box));
        ClickBoxButton(box, QStringLiteral("&Yes"));
    });
    AddSetupSteps(*m_driver, Setup(1, {2, 3, 4, 5, 6}, QStringLiteral("2"), {"Dee"}));
    m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    QVERIFY(m_driver->finished());
    QCOMPARE(m_driver->log.first(), QStringLiteral("Are you sure you wish\nto start a new game?"));
    QCOMPARE(findIn(quiz, QStringLiteral("lblStatus"))->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(labelText(quiz, QStringLiteral("Player1Score")), QStringLiteral("0"));
    QCOMPARE(labelText(quiz, QStringLiteral("lblCurrentPlayer")), QStringLiteral("Dee"));
    QVERIFY(!findIn(quiz, QStringLiteral("lblPlayer2"))->isVisibleTo(quiz));
    QVERIFY(labelText(quiz, QStringLiteral("DBText1")).isEmpty());

    m_driver->log.clear();
    for (int click = 0; click < 10; ++click) {
        if (click == 9) {
            m_driver->then(QStringLiteral("frmStats"), [this](QWidget *stats) {
                for (const char *name : {"lblPlayer1", "lblCorrect1", "lblScore1"})
                    m_driver->log.append(labelText(stats, QString::fromLatin1(name)));
                m_driver->log.append(findIn(stats, QStringLiteral("lblPlayer2"))->isVisibleTo(stats)
                                         ? QStringLiteral("row 2 shown")
                                         : QStringLiteral("row 2 hidden"));
                Click(stats, QStringLiteral("BitBtn1"));
            });
        }
        if (click == 0)
            QVERIFY(labelText(quiz, QStringLiteral("DBText1")).isEmpty());
        answerFirstCategory(click != 3);
        QCOMPARE(labelText(quiz, QStringLiteral("lblCurrentPlayer")), QStringLiteral("Dee"));
    }
    QVERIFY(m_driver->finished());
    QCOMPARE(m_driver->log.mid(1), (QStringList{"Dee", "90", "17", "row 2 hidden"}));
}

void GameTest::newGameWhileQuestionShown()
{
    startGame(Setup(2, {0, 1, 2, 3, 4}, QStringLiteral("3"), {"Ann", "Bob"}));
    QWidget *quiz = board();
    entries(quiz, QStringLiteral("RadioGrpCategories")).at(2)->click();
    entries(quiz, QStringLiteral("RadioGrpAnswers")).at(1)->click();
    QVERIFY(findIn(quiz, QStringLiteral("BitBtn1"))->isEnabled());

    m_driver->then(QStringLiteral("Confirm"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("&Yes")); });
    AddSetupSteps(*m_driver, Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Solo"}));
    m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    QVERIFY(m_driver->finished());

    QVERIFY(!findIn(quiz, QStringLiteral("BitBtn1"))->isEnabled());
    QVERIFY(!findIn(quiz, QStringLiteral("RadioGrpAnswers"))->isEnabled());
    QVERIFY(findIn(quiz, QStringLiteral("RadioGrpCategories"))->isEnabled());
    for (QRadioButton *answer : entries(quiz, QStringLiteral("RadioGrpAnswers")))
        QVERIFY(!answer->isChecked());
    QCOMPARE(entries(quiz, QStringLiteral("RadioGrpCategories")).size(), 5);
    QCOMPARE(labelText(quiz, QStringLiteral("lblStatus")), QStringLiteral("Choose a category"));
    answerFirstCategory(true);
    QCOMPARE(labelText(quiz, QStringLiteral("Player1Score")), QStringLiteral("2"));
}

void GameTest::tableVanishesDuringGame()
{
    startGame(Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann"}));
    QWidget *quiz = board();
    m_folder->remove(QStringLiteral("Entertainment.db"));
    m_driver->then(QStringLiteral("Askwright v1.1"), [this](QWidget *box) {
        m_driver->log.append(BoxText(box));
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    entries(quiz, QStringLiteral("RadioGrpCategories")).at(1)->click();
    QVERIFY(m_driver->finished());
    QVERIFY(m_driver->log.value(0).contains(QStringLiteral("Entertainment.db")));
    QVERIFY(!findIn(quiz, QStringLiteral("RadioGrpCategories"))->isEnabled());
    QVERIFY(!findIn(quiz, QStringLiteral("RadioGrpAnswers"))->isEnabled());
    QVERIFY(!findIn(quiz, QStringLiteral("BitBtn1"))->isEnabled());

    // New Game starts over with the categories that are still there.
    m_driver->then(QStringLiteral("Confirm"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("&Yes")); });
    AddSetupSteps(*m_driver, Setup(1, {0, 2, 3, 4, 5}, QStringLiteral("2"), {"Ann"}));
    m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    QVERIFY(m_driver->finished());
    answerFirstCategory(true);
    QCOMPARE(labelText(quiz, QStringLiteral("Player1Score")), QStringLiteral("2"));
}

// Game after game on tables of 40 questions, 10 per category: the first
// category's 40 questions all come once before any comes back, and the
// questions of the categories nobody opened are not used up.
void GameTest::freshQuestionsGameAfterGame()
{
    m_folder = std::make_unique<GameFolder>(40);
    QTemporaryDir state;
    const QString memoryFile = state.filePath(QStringLiteral("askwright/asked.db"));
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, QuizRandom::systemClock(),
                                             PlayerFiles{QString(), QString(), memoryFile});
    const SetupAnswers setup = Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("10"), {"Ann"});
    startGame(setup);
    QStringList seen;
    for (int game = 1; game <= 5; ++game) {
        if (game > 1) {
            m_driver->then(QStringLiteral("Confirm"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("&Yes")); });
            AddSetupSteps(*m_driver, setup);
            m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
            QVERIFY(m_driver->finished());
        }
        for (int question = 0; question < 10; ++question) {
            QString text;
            answerFirstCategory(true, &text);
            QVERIFY2(text.startsWith(QStringLiteral("ArtsLiterature")), qPrintable(text));
            QVERIFY2(game == 5 || !seen.contains(text), qPrintable(QStringLiteral("game %1: %2 again").arg(game).arg(text)));
            seen.append(text);
        }
        if (game == 4)
            QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 40);
    }
    QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 40); // the fifth game could only repeat

    QuestionTable table(m_folder->dir());
    table.setTableName(QStringLiteral("Entertainment.db"));
    table.open();
    QVERIFY(AskedMemory(memoryFile).presented(TableVersion::of(table)).isEmpty());
}

QTEST_MAIN(GameTest)
#include "tst_game.moc"
