// SPDX-License-Identifier: GPL-3.0-or-later
// Players' own question tables through the real start-up and dialogs: a
// table in the user's question folder or in the folder named on the command
// line replaces the game's own for its category; one that cannot be played
// is named in a warning and the game's own serves instead.
#include "fixtures.h"
#include "quizboard.h"
#include "tablewriter.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "startup.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Writes question tables into two folders of a throwaway home, starts the real game on them, and
// checks which table the board's questions come from. A table's questions carry a stem, so the
// text on the board tells where it was read. Steps for the modal dialogs are queued on a
// ModalDriver before game.start(), which runs through them. The helpers then play on the board:
// one clicks a category and reads its question, the other answers it so that the next category can
// be opened.
enum class Place { User, QuestionsOption };

// The question the board shows for the category at `entry` of its list.
QString FirstQuestionOf(QWidget *board, int entry)
{
    // The click brings the question up and so uses the turn's choice of category: to read a second
    // one, call AnswerRightAndContinue() in between. The entry counts from 0 and has to exist.
    board->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"))->findChildren<QRadioButton *>().at(entry)->click();
    return board->findChild<QLabel *>(QStringLiteral("DBText1"))->text();
}

// Picks the right answer ("Right n" in marked questions) and goes on.
void AnswerRightAndContinue(QWidget *board)
{
    for (QRadioButton *answer :
         board->findChild<QWidget *>(QStringLiteral("RadioGrpAnswers"))->findChildren<QRadioButton *>()) {
        if (answer->text().startsWith(QStringLiteral("Right")))
            answer->click();
    }
    board->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
}

} // namespace

class UserTablesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void eachCategoryFromTheFirstPlaceThatHoldsIt_data();
    void eachCategoryFromTheFirstPlaceThatHoldsIt();
    void shortUserTableIsNamedInTheCategoryDialog();

private:
    QString folder(Place place) const;
    // Holds both question folders. init() puts a new one here before each test and each data row,
    // which deletes the last one with its tables.
    std::unique_ptr<QTemporaryDir> m_home;
};

// The variables have to be set before a test builds its game, since PlayerFiles::standard() is to
// find the user's folder through them.
void UserTablesTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // The user's data and state folders live in the test's own folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("state"))));
    for (Place place : {Place::User, Place::QuestionsOption})
        QVERIFY(QDir().mkpath(folder(place)));
}

void UserTablesTest::cleanup()
{
    ModalDriver::closeLeftovers();
}

QString UserTablesTest::folder(Place place) const
{
    // The first path has to agree with where the game looks below XDG_DATA_HOME. The second could
    // have another name, as the test hands it to PlayerFiles::standard() itself.
    return place == Place::User ? m_home->filePath(QStringLiteral("data/askwright/questions"))
                                : m_home->filePath(QStringLiteral("class"));
}

void UserTablesTest::eachCategoryFromTheFirstPlaceThatHoldsIt_data()
{
    QTest::addColumn<QStringList>("userTables"); // "File name:stem:count[:damaged]", or "File name:garbage"
    QTest::addColumn<QStringList>("optionTables");
    QTest::addColumn<QString>("historyQuestion"); // the stem History's first question starts with
    QTest::addColumn<QString>("musicQuestion");
    QTest::addColumn<QStringList>("warnedFiles"); // "file|why" for each start-up warning

    QTest::newRow("no tables of the player's") << QStringList{} << QStringList{} << "History" << "Music"
                                                << QStringList{};
    QTest::newRow("user table replaces one category")
        << QStringList{"History.db:Mine:5"} << QStringList{} << "Mine" << "Music" << QStringList{};
    // History is in both folders and Class wins; Music is in the user's folder alone, so Tune
    // shows that the choice is made per category, not per folder.
    QTest::newRow("command-line folder comes first")
        << QStringList{"History.db:Mine:5", "Music.db:Tune:5"} << QStringList{"History.db:Class:5"} << "Class"
        << "Tune" << QStringList{};
    QTest::newRow("names in any letter case")
        << QStringList{"HISTORY.DB:Mine:5"} << QStringList{"music.db:Class:5"} << "Mine" << "Class"
        << QStringList{};
    QTest::newRow("broken user table")
        << QStringList{"History.db:garbage"} << QStringList{} << "History" << "Music"
        << QStringList{"data/askwright/questions/History.db|file is not a database"};
    QTest::newRow("damaged user table")
        << QStringList{"History.db:Mine:5:damaged"} << QStringList{} << "History" << "Music"
        << QStringList{"data/askwright/questions/History.db|the file is damaged"};
    QTest::newRow("user table of one question")
        << QStringList{"Music.db:Mine:1"} << QStringList{} << "History" << "Music"
        << QStringList{"data/askwright/questions/Music.db|It holds 1 question; a game asks at least 2."};
    QTest::newRow("broken command-line table falls back to the user's")
        << QStringList{"History.db:Mine:5"} << QStringList{"History.db:garbage"} << "Mine" << "Music"
        << QStringList{"class/History.db|file is not a database"};
}

void UserTablesTest::eachCategoryFromTheFirstPlaceThatHoldsIt()
{
    QFETCH(QStringList, userTables);
    QFETCH(QStringList, optionTables);
    QFETCH(QString, historyQuestion);
    QFETCH(QString, musicQuestion);
    QFETCH(QStringList, warnedFiles);
    for (Place place : {Place::User, Place::QuestionsOption}) {
        for (const QString &table : place == Place::User ? userTables : optionTables) {
            // "History.db:Mine:5:damaged" splits into file, stem, count and mark.
            // "History.db:garbage" has two parts, so parts.at(2) may be read only for the other
            // form.
            const QStringList parts = table.split(QLatin1Char(':'));
            const QString path = QDir(folder(place)).filePath(parts.at(0));
            if (parts.at(1) == QLatin1String("garbage"))
                WriteFile(path, "not a question table");
            else
                WriteQuestionTable(path, MarkedQuestions(parts.at(2).toInt(), parts.at(1)));
            if (parts.size() > 3 && parts.at(3) == QLatin1String("damaged"))
                DamageLastRecord(path);
        }
    }

    GameFolder gameFolder;
    RecordingCuePlayer cues;
    AskwrightGame game(gameFolder.dir(), cues, [] { return quint32(99); },
                       PlayerFiles::standard(folder(Place::QuestionsOption)));
    ModalDriver driver;
    QStringList warnings;
    // One OK click is queued per expected warning, ahead of the set-up steps, because the warnings
    // come up before the first set-up dialog. With none expected, nothing is queued here.
    for (qsizetype warning = 0; warning < warnedFiles.size(); ++warning) {
        driver.then(QStringLiteral("Warning"), [&](QWidget *box) {
            warnings.append(BoxText(box));
            ClickBoxButton(box, QStringLiteral("OK"));
        });
    }
    // History and Music are the fourth and fifth categories in play.
    AddSetupSteps(driver, Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann"}));
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    // Comparing the counts first keeps warnings.at(index) in range below, since a failed QCOMPARE
    // leaves the test.
    QCOMPARE(warnings.size(), warnedFiles.size());
    for (qsizetype index = 0; index < warnedFiles.size(); ++index) {
        const QStringList fileAndWhy = warnedFiles.at(index).split(QLatin1Char('|'));
        QVERIFY2(warnings.at(index).contains(m_home->filePath(fileAndWhy.at(0))), qPrintable(warnings.at(index)));
        QVERIFY2(warnings.at(index).contains(fileAndWhy.at(1)), qPrintable(warnings.at(index)));
        QVERIFY2(warnings.at(index).contains(QStringLiteral("The game's own questions are played in its place.")),
                 qPrintable(warnings.at(index)));
    }

    // Entries count from 0, so 3 is the fourth category. With " question" added, "Mine" has to be
    // the whole stem and not the start of a longer one.
    QVERIFY(FirstQuestionOf(game.board(), 3).startsWith(historyQuestion + QStringLiteral(" question")));
    AnswerRightAndContinue(game.board());
    QVERIFY(FirstQuestionOf(game.board(), 4).startsWith(musicQuestion + QStringLiteral(" question")));
}

void UserTablesTest::shortUserTableIsNamedInTheCategoryDialog()
{
    const QString userTable = QDir(folder(Place::User)).filePath(QStringLiteral("History.db"));
    WriteQuestionTable(userTable, MarkedQuestions(3, QStringLiteral("Mine")));
    GameFolder gameFolder;
    RecordingCuePlayer cues;
    AskwrightGame game(gameFolder.dir(), cues, [] { return quint32(99); }, PlayerFiles::standard());
    ModalDriver driver;
    QStringList seen;
    SetupAnswers tooMany = Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("5"), {"Ann"});
    // The steps come in the order game type, categories, player name. Just the first two are
    // queued from this set: asking for 5 questions when History holds 3 brings the warning before
    // the name dialog.
    QList<ModalDriver::Step> steps = SetupSteps(tooMany, &seen);
    driver.then(QStringLiteral("frmGameType"), steps.at(0)).then(QStringLiteral("frmCategories"), steps.at(1));
    driver.then(QStringLiteral("Warning"), [&](QWidget *box) {
        seen.append(BoxText(box));
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    // Back in the category dialog: ask for 3 questions, which the table holds.
    const QList<ModalDriver::Step> fewer = SetupSteps(Setup(1, {}, QStringLiteral("3"), {"Ann"}), &seen);
    // The game type is settled by now, so fewer.at(0) is left out. The empty category list names
    // nothing new; the five from the first pass are still in play, with History at entry 3 below.
    driver.then(QStringLiteral("frmCategories"), fewer.at(1)).then(QStringLiteral("frmPlayerName"), fewer.at(2));
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    // The two steps before the warning log one entry each, which makes it the third. If it is
    // missing, value() gives an empty string and the next check fails, where at() would stop the
    // program.
    const QString warning = seen.value(2);
    QVERIFY2(warning.contains(QStringLiteral("History holds 3 questions in your table %1.").arg(userTable)),
             qPrintable(warning));
    QVERIFY2(!warning.contains(QStringLiteral("Music")), qPrintable(warning));
    QVERIFY(FirstQuestionOf(game.board(), 3).startsWith(QStringLiteral("Mine question")));
}

QTEST_MAIN(UserTablesTest)
#include "tst_usertables.moc"
