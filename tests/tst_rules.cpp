// SPDX-License-Identifier: GPL-3.0-or-later
// The game's rules, driven directly: turn passing, answer placement,
// judging, scoring, retiring categories, percentages, the seven categories,
// the help topics' numbers and small conversions.

#include "category.h"
#include "gamesession.h"
#include "helptopic.h"
#include "judging.h"
#include "language.h"
#include "tablelocations.h"
#include "look.h"
#include "statistics.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class RulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnPassing_data();
    void turnPassing();
    void answerPlacement_data();
    void answerPlacement();
    void judgingIsExact_data();
    void judgingIsExact();
    void recordAnswer();
    void advanceKeepsOtherSlots();
    void retireSlot_data();
    void retireSlot();
    void percentage_data();
    void percentage();
    void resetLeavesNamesAndCounters();
    void questionsPerCategoryFromText_data();
    void questionsPerCategoryFromText();
    void categoryFiles();
    void eachCategoryInBoardOrder_data();
    void eachCategoryInBoardOrder();
    void helpTopicsKeepTheirNumbers_data();
    void helpTopicsKeepTheirNumbers();
    void hintSplitting_data();
    void hintSplitting();
    void gameLanguage_data();
    void gameLanguage();
    void gameFilesByLanguage();
};

void RulesTest::turnPassing_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<int>("playerCount");
    QTest::addColumn<int>("next");
    QTest::newRow("single player keeps the turn") << 1 << GameMode::SinglePlayer << 1 << 1;
    QTest::newRow("1 of 2") << 1 << GameMode::MultiplePlayers << 2 << 2;
    QTest::newRow("2 of 2") << 2 << GameMode::MultiplePlayers << 2 << 1;
    QTest::newRow("2 of 3") << 2 << GameMode::MultiplePlayers << 3 << 3;
    QTest::newRow("2 of 4") << 2 << GameMode::MultiplePlayers << 4 << 3;
    QTest::newRow("3 of 3") << 3 << GameMode::MultiplePlayers << 3 << 1;
    QTest::newRow("3 of 4") << 3 << GameMode::MultiplePlayers << 4 << 4;
    QTest::newRow("4 of 4") << 4 << GameMode::MultiplePlayers << 4 << 1;
}

void RulesTest::turnPassing()
{
    QFETCH(int, current);
    QFETCH(GameMode, mode);
    QFETCH(int, playerCount);
    QFETCH(int, next);
    QCOMPARE(NextPlayer(current, mode, playerCount), next);
}

void RulesTest::answerPlacement_data()
{
    QTest::addColumn<int>("correctEntry");
    QTest::addColumn<QList<int>>("positions");
    QTest::newRow("first") << 0 << QList<int>{1, 2, 3, 4};
    QTest::newRow("second") << 1 << QList<int>{2, 1, 3, 4};
    QTest::newRow("third") << 2 << QList<int>{2, 3, 1, 4};
    QTest::newRow("fourth") << 3 << QList<int>{2, 3, 4, 1};
}

void RulesTest::answerPlacement()
{
    QFETCH(int, correctEntry);
    QFETCH(QList<int>, positions);
    const std::array<int, 4> placed = AnswerPlacement(correctEntry);
    QCOMPARE(QList<int>(placed.begin(), placed.end()), positions);
}

void RulesTest::judgingIsExact_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<bool>("isCorrect");
    QTest::newRow("equal") << "Paris" << "Paris" << true;
    QTest::newRow("case differs") << "paris" << "Paris" << false;
    QTest::newRow("trailing space") << "Paris " << "Paris" << false;
    QTest::newRow("ampersand kept") << "Tom & Jerry" << "Tom & Jerry" << true;
    QTest::newRow("escaped form is not the answer") << "Tom && Jerry" << "Tom & Jerry" << false;
}

void RulesTest::judgingIsExact()
{
    QFETCH(QString, chosen);
    QFETCH(QString, correct);
    QFETCH(bool, isCorrect);
    QCOMPARE(IsCorrectAnswer(chosen, correct), isCorrect);
}

void RulesTest::recordAnswer()
{
    GameSession session;
    session.mode = GameMode::MultiplePlayers;
    session.playerCount = 3;
    RecordAnswer(session, true);
    RecordAnswer(session, true);
    QCOMPARE(session.currentPlayer, 1); // a correct answer keeps the turn
    QCOMPARE(session.score[1], 4);
    RecordAnswer(session, false);
    QCOMPARE(session.score[1], 3);
    QCOMPARE(session.correctCount[1], 2);
    QCOMPARE(session.answeredCount[1], 3);
    QCOMPARE(session.currentPlayer, 2);
    RecordAnswer(session, false);
    QCOMPARE(session.score[2], -1);
    QCOMPARE(ScoreText(session.score[2]), QStringLiteral("-1"));
    QCOMPARE(session.correctCount[2], 0);
    QCOMPARE(session.answeredCount[2], 1);
    QCOMPARE(session.currentPlayer, 3);
}

namespace {
// Five slots whose lists tell them apart: slot i holds 10i+1, 10i+2, ...
GameSession sessionWithFiveSlots(int questionsPerCategory)
{
    GameSession session;
    session.questionsPerCategory = questionsPerCategory;
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (int n = 1; n <= questionsPerCategory; ++n)
            session.slots[slot].questionNumbers.append(10 * slot + n);
        session.slots[slot].questionCursor = 1;
    }
    return session;
}
} // namespace

void RulesTest::advanceKeepsOtherSlots()
{
    GameSession session = sessionWithFiveSlots(2);
    session.slots[3].questionCursor = 2;
    QCOMPARE(AdvanceOrRetire(session, 1, 5), SlotOutcome::Advanced);
    QCOMPARE(session.slots[1].questionCursor, 2);
    QCOMPARE(session.slots[3].questionCursor, 2); // a pending last question stays pending
    QCOMPARE(session.slots[0].questionCursor, 1);
}

void RulesTest::retireSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("inPlay");
    QTest::addColumn<QList<int>>("firstNumbers"); // first entry of each slot still in play afterwards
    QTest::newRow("first of five") << 0 << 5 << QList<int>{11, 21, 31, 41};
    QTest::newRow("middle of five") << 2 << 5 << QList<int>{1, 11, 31, 41};
    QTest::newRow("last of five") << 4 << 5 << QList<int>{1, 11, 21, 31};
    QTest::newRow("last of three") << 2 << 3 << QList<int>{1, 11};
    QTest::newRow("only one left") << 0 << 1 << QList<int>{};
}

void RulesTest::retireSlot()
{
    QFETCH(int, slot);
    QFETCH(int, inPlay);
    QFETCH(QList<int>, firstNumbers);
    GameSession session = sessionWithFiveSlots(2);
    // Every slot is on its last question; the one behind the retired one
    // carries a distinct cursor to show that cursors move with their lists.
    for (CategorySlot &each : session.slots)
        each.questionCursor = 2;
    if (slot + 1 < SlotCount)
        session.slots[slot + 1].questionCursor = 1;
    QCOMPARE(AdvanceOrRetire(session, slot, inPlay), SlotOutcome::Retired);
    for (int i = 0; i < firstNumbers.size(); ++i)
        QCOMPARE(session.slots[i].questionNumbers.first(), firstNumbers.at(i));
    if (slot + 1 < inPlay)
        QCOMPARE(session.slots[slot].questionCursor, 1);
    // Lists are values: changing one slot's list leaves the others alone.
    if (inPlay > 1) {
        session.slots[0].questionNumbers.append(999);
        QVERIFY(!session.slots[1].questionNumbers.contains(999));
    }
}

void RulesTest::percentage_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("answered");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 of 3") << 2 << 3 << "67";
    QTest::newRow("1 of 3") << 1 << 3 << "33";
    QTest::newRow("1 of 8, half goes down to even") << 1 << 8 << "12";
    QTest::newRow("3 of 8, half goes up to even") << 3 << 8 << "38";
    QTest::newRow("5 of 8") << 5 << 8 << "62";
    QTest::newRow("7 of 8") << 7 << 8 << "88";
    QTest::newRow("4 of 4") << 4 << 4 << "100";
    QTest::newRow("0 of 5") << 0 << 5 << "0";
    QTest::newRow("6 of 10") << 6 << 10 << "60";
    QTest::newRow("never answered") << 0 << 0 << QStringLiteral("\u2013");
}

void RulesTest::percentage()
{
    QFETCH(int, correct);
    QFETCH(int, answered);
    QFETCH(QString, text);
    QCOMPARE(PercentageText(correct, answered), text);
}

void RulesTest::resetLeavesNamesAndCounters()
{
    GameSession session = sessionWithFiveSlots(3);
    session.playerName[2] = QStringLiteral("Ana");
    session.score[2] = 7;
    session.currentPlayer = 2;
    session.answeredCount[2] = 4;
    session.questionsPerCategory = 3;
    ResetGameSession(session);
    QCOMPARE(session.score[2], 0);
    QCOMPARE(session.currentPlayer, 1);
    for (const CategorySlot &slot : session.slots)
        QVERIFY(slot.questionNumbers.isEmpty());
    QCOMPARE(session.playerName[2], QStringLiteral("Ana"));
    QCOMPARE(session.answeredCount[2], 4); // the next draw resets the counters
    QCOMPARE(session.questionsPerCategory, 3);
}

void RulesTest::questionsPerCategoryFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("questions");
    QTest::newRow("in range") << "5" << 5;
    QTest::newRow("above") << "50" << 35;
    QTest::newRow("below") << "1" << 2;
    QTest::newRow("negative") << "-4" << 2;
    QTest::newRow("empty") << "" << 2;
    QTest::newRow("not a number") << "ten" << 2;
    QTest::newRow("too many digits") << "99999999999999999999999" << 35;
}

void RulesTest::questionsPerCategoryFromText()
{
    QFETCH(QString, text);
    QFETCH(int, questions);
    QCOMPARE(QuestionsPerCategoryFromText(text), questions);
}

void RulesTest::categoryFiles()
{
    QCOMPARE(CategoryTableName(QStringLiteral("Arts && Literature")), QStringLiteral("ArtsLiterature.db"));
    QCOMPARE(CategoryPictureName(QStringLiteral("Arts && Literature")), QStringLiteral("ArtsLiterature.bmp"));
    QCOMPARE(CategoryTableName(QStringLiteral("Sports")), QStringLiteral("Sports.db"));
    QCOMPARE(CategoryPictureName(QStringLiteral("Music")), QStringLiteral("Music.bmp"));
}

void RulesTest::eachCategoryInBoardOrder_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stem");
    QTest::newRow("Arts & Literature") << 0 << "Arts & Literature" << "Arts && Literature" << "ArtsLiterature";
    QTest::newRow("Entertainment") << 1 << "Entertainment" << "Entertainment" << "Entertainment";
    QTest::newRow("Geography") << 2 << "Geography" << "Geography" << "Geography";
    QTest::newRow("History") << 3 << "History" << "History" << "History";
    QTest::newRow("Music") << 4 << "Music" << "Music" << "Music";
    QTest::newRow("Science") << 5 << "Science" << "Science" << "Science";
    QTest::newRow("Sports") << 6 << "Sports" << "Sports" << "Sports";
}

void RulesTest::eachCategoryInBoardOrder()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, stem);
    QCOMPARE(int(AllCategories().size()), 7);
    const Category category = AllCategories().at(position);
    QCOMPARE(CategoryName(category), name);
    QCOMPARE(CategoryCaption(category), caption);
    QCOMPARE(CategoryCaptions().at(position), caption);
    QCOMPARE(CategoryStem(category), stem);
    QCOMPARE(CategoryTableName(category), stem + QStringLiteral(".db"));
    QCOMPARE(CategoryPictureName(category), stem + QStringLiteral(".bmp"));
    // The board names a category by its caption and finds the same files.
    QCOMPARE(CategoryTableName(caption), CategoryTableName(category));
    QCOMPARE(CategoryPictureName(caption), CategoryPictureName(category));
}

Q_DECLARE_METATYPE(HelpTopic)

void RulesTest::helpTopicsKeepTheirNumbers_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<int>("number");
    QTest::newRow("File menu") << HelpTopic::FileMenu << 3;
    QTest::newRow("Help menu") << HelpTopic::HelpMenu << 4;
    QTest::newRow("New Game") << HelpTopic::NewGame << 5;
    QTest::newRow("Exit") << HelpTopic::Exit << 7;
    QTest::newRow("Contents") << HelpTopic::Contents << 8;
    QTest::newRow("About") << HelpTopic::About << 9;
    QTest::newRow("game type") << HelpTopic::GameType << 10;
    QTest::newRow("categories") << HelpTopic::Categories << 12;
    QTest::newRow("player names") << HelpTopic::PlayerNames << 13;
    QTest::newRow("sound and About box") << HelpTopic::SoundAndAboutBox << 14;
    QTest::newRow("scores") << HelpTopic::Scores << 16;
    QTest::newRow("missing sound") << HelpTopic::MissingSound << 17;
    QTest::newRow("statistics") << HelpTopic::Statistics << 18;
    QTest::newRow("table check") << HelpTopic::TableCheck << 19;
    QTest::newRow("board") << HelpTopic::Board << 23;
}

// The help file anchors each topic on its number, so a topic renumbered
// would open the wrong page or none; the help in every language keeps them.
void RulesTest::helpTopicsKeepTheirNumbers()
{
    QFETCH(HelpTopic, topic);
    QFETCH(int, number);
    QCOMPARE(int(topic), number);
    const QDir data(QStringLiteral(ASKWRIGHT_DATA_DIR));
    for (const QString &language : GameLanguages()) {
        QFile help(data.filePath(language == EnglishLanguage ? QStringLiteral("quiz.hlp") : language + "/quiz.hlp"));
        QVERIFY2(help.open(QIODevice::ReadOnly), qPrintable(help.fileName() + " cannot be read"));
        QVERIFY2(help.readAll().contains(QStringLiteral("<a name=\"topic%1\">").arg(number).toUtf8()),
                 qPrintable(help.fileName()));
    }
}

void RulesTest::hintSplitting_data()
{
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("status");
    QTest::newRow("two parts") << "Start New Game | Start New Game" << "Start New Game " << " Start New Game";
    QTest::newRow("leading spaces kept") << "About Askwright |  About Askwright" << "About Askwright "
                                         << "  About Askwright";
    QTest::newRow("no bar") << "Displays player(s) scores" << "Displays player(s) scores"
                            << "Displays player(s) scores";
    QTest::newRow("only the first bar splits") << "a|b|c" << "a" << "b|c";
}

void RulesTest::hintSplitting()
{
    QFETCH(QString, hint);
    QFETCH(QString, tip);
    QFETCH(QString, status);
    const HintParts parts = SplitHint(hint);
    QCOMPARE(parts.tip, tip);
    QCOMPARE(parts.status, status);
}

QTEST_GUILESS_MAIN(RulesTest)
void RulesTest::gameLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German desktop") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de_AT"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA", "en-CA"} << "fr";
    QTest::newRow("first spoken one wins") << QStringList{"nl-NL", "es-ES", "de"} << "es";
    QTest::newRow("English first") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("no language of the game") << QStringList{"nl", "pt-BR"} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "en";
    QTest::newRow("nothing") << QStringList{} << "en";
    QTest::newRow("upper case") << QStringList{"FR"} << "fr";
}

void RulesTest::gameLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(ChooseGameLanguage(uiLanguages), language);
}

// A language's own files come first; a category or file it lacks falls back
// to English, and the player's own tables come before both.
void RulesTest::gameFilesByLanguage()
{
    QTemporaryDir game;
    QTemporaryDir own;
    QVERIFY(QDir(game.path()).mkpath(QStringLiteral("de")));
    for (const QString &file : {QStringLiteral("History.db"), QStringLiteral("Music.db"), QStringLiteral("quiz.hlp"),
                                QStringLiteral("de/history.db"), QStringLiteral("own:Music.db")}) {
        QFile touched(file.startsWith(QLatin1String("own:")) ? own.filePath(file.mid(4)) : game.filePath(file));
        QVERIFY(touched.open(QIODevice::WriteOnly));
    }
    const QDir folder(game.path());
    QCOMPARE(FindGameFile(folder, QStringLiteral("de"), QStringLiteral("History.db")), game.filePath("de/history.db"));
    QCOMPARE(FindGameFile(folder, QStringLiteral("de"), QStringLiteral("quiz.hlp")), game.filePath("quiz.hlp"));
    QCOMPARE(FindGameFile(folder, QStringLiteral("en"), QStringLiteral("History.db")), game.filePath("History.db"));
    QCOMPARE(FindGameFile(folder, QStringLiteral("fr"), QStringLiteral("Sports.db")), QString());

    TableLocations locations(folder);
    locations.setLanguage(QStringLiteral("de"));
    locations.addFolder(QDir(own.path()), TableOrigin::User);
    QCOMPARE(locations.locate(QStringLiteral("History.db")).path, game.filePath("de/history.db"));
    QCOMPARE(locations.locate(QStringLiteral("Music.db")).path, own.filePath("Music.db"));
    QCOMPARE(locations.locate(QStringLiteral("Music.db")).origin, TableOrigin::User);
}

#include "tst_rules.moc"
