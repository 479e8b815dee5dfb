// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window and message box shows whole (or is cut with
// "…" on purpose, the whole text as its tool tip), clear of frame lines and
// of other texts, with the widest content a game can bring and the fonts
// the game maps its type faces to.

#include "fixtures.h"
#include "look.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quizboard.h"
#include "setupsteps.h"
#include "splashscreen.h"
#include "quizgame.h"
#include "startup.h"
#include "testlanguage.h"
#include "textfitcheck.h"

#include <QAction>
#include <QCheckBox>
#include <QFontInfo>
#include <QSaveFile>
#include <QTest>
#include <QtMath>

namespace {

// The widest a game brings: names of eleven wide letters (and one ordinary
// name of eleven that must show whole), a question of 150 characters and
// answers of 50, in ordinary words.
const QStringList LongNames = {"WWWWWWWWWWW", "Mohammed-Al", "MMMMMMMMMMM", "Maximiliana"};
const QString LongQuestion = "Which Renaissance master from the Republic of Florence filled his notebooks with mirror "
                             "writing on anatomy, flight, waters, weapons and war machinery?";
const QString RightAnswer = "Westminster Abbey Museum by the Warsaw Mermaid Way";
const QStringList WrongAnswers = {"Wolfgang Amadeus Mozart and Modest Mussorgsky Mass",
    "Mount Kilimanjaro Wildlife Museum, Moshi, Tanzania", "William Wordsworth Memorial Walk in Windermere, UK"};
const QList<int> LongestCategories = {0, 1, 2, 3, 5}; // Arts & Literature, Entertainment, Geography, History, Science

using Build = std::function<void(QWidget *window)>;

QList<QuestionRecord> longRecords(int count)
{
    QuestionRecord record;
    record.question = LongQuestion;
    record.answer = RightAnswer;
    record.wrong = {WrongAnswers.at(0), WrongAnswers.at(1), WrongAnswers.at(2)};
    return QList<QuestionRecord>(count, record);
}

QString windowName(QWidget *window)
{
    if (!window->objectName().isEmpty())
        return window->objectName();
    return QStringLiteral("%1 \"%2\"").arg(window->metaObject()->className(), BoxText(window).section('\n', 0, 0));
}

QLabel *addLabel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(SerifFont(13, true));
    return label;
}

// The least width that holds the text (advances are fractional).
int advance(const QString &text)
{
    return qCeil(QFontMetricsF(SerifFont(13, true)).horizontalAdvance(text));
}

// A text of the game in this run's language.
QString text(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source);
}

// How check() names a message box that says `source`.
QString boxName(const char *context, const char *source)
{
    const QString said = text(context, source).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return QStringLiteral("QMessageBox \"%1\"").arg(said.section(QLatin1Char('\n'), 0, 0));
}

enum class Trouble { MissingTable, RefusedTable, ShortTable, MissingPicture, VanishedTable };
} // namespace
Q_DECLARE_METATYPE(Build)
Q_DECLARE_METATYPE(Trouble)

using namespace textfit;

class TextFitTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void checkSeesFaults_data();
    void checkSeesFaults();
    void fittedLabel_data();
    void fittedLabel();
    void splashScreen();
    void setupDialogs();
    void board();
    void statistics();
    void menuWindows_data();
    void menuWindows();
    void warnings_data();
    void warnings();

private:
    // Checks the window now and notes its faults under its name.
    void check(QWidget *window);
    void makeGame(const PlayerFiles &files = {});
    void startGame();
    QWidget *quizBoard() const { return m_game->board(); }
    QList<QRadioButton *> items(const QString &group) const;
    // Picks the board's first category, then the right answer or a wrong one, and goes on.
    void answer(bool rightly);
    void assertNoFaults();

    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<RecordingCuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    std::unique_ptr<ModalDriver> m_driver;
    QStringList m_checked;
    QStringList m_faults;
    QStringList m_seen; // the texts of the last window checked
};

void TextFitTest::initTestCase()
{
    // The game runs in Qt's own style; pinning it keeps the desktop's out.
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutes();
    const QString language = InstallTestLanguage();
    QVERIFY2(language.isEmpty(), qPrintable(language));
    const QList<std::pair<QFont, QString>> faces = {{SansFont(11), "Liberation Sans"},
        {SerifFont(13), "Liberation Serif"}, {QFont("Liberation Sans Narrow"), "Liberation Sans Narrow"}};
    for (const auto &[font, family] : faces)
        QVERIFY2(QFontInfo(font).family() == family, qPrintable(family + " is missing (Debian: fonts-liberation)"));
}

void TextFitTest::init()
{
    m_folder = std::make_unique<GameFolder>(10);
    for (const QString &table : m_folder->dir().entryList({"*.db"}))
        WriteTable(m_folder->dir(), table, longRecords(10));
    m_cues = std::make_unique<RecordingCuePlayer>();
    m_driver = std::make_unique<ModalDriver>();
    makeGame();
}

void TextFitTest::cleanup()
{
    ModalDriver::closeLeftovers();
    m_game.reset();
    m_driver.reset();
    m_checked.clear();
    m_faults.clear();
}

void TextFitTest::check(QWidget *window)
{
    // Buttons a window has just made show once the posted events are
    // through, as they would be before anyone could look.
    QCoreApplication::sendPostedEvents();
    const QString name = windowName(window);
    m_checked << name;
    const FitCheck fit(window);
    for (const QString &fault : fit.faults)
        m_faults << name + ": " + fault;
    m_seen = fit.texts;
}

void TextFitTest::assertNoFaults()
{
    QVERIFY2(m_faults.isEmpty(), qPrintable("\n" + m_faults.join('\n')));
}

void TextFitTest::makeGame(const PlayerFiles &files)
{
    m_game.reset();
    m_game = std::make_unique<AskwrightGame>(
        m_folder->dir(), *m_cues, [] { return quint32(4242); }, files);
}

void TextFitTest::startGame()
{
    AddSetupSteps(*m_driver, Setup(4, LongestCategories, "2", LongNames));
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
}

QList<QRadioButton *> TextFitTest::items(const QString &group) const
{
    return quizBoard()->findChild<QWidget *>(group)->findChildren<QRadioButton *>();
}

void TextFitTest::answer(bool rightly)
{
    items("RadioGrpCategories").first()->click();
    for (QRadioButton *item : items("RadioGrpAnswers")) {
        if ((item->text() == RightAnswer) == rightly) {
            item->click();
            break;
        }
    }
    quizBoard()->findChild<QPushButton *>("BitBtn1")->click();
}

void TextFitTest::checkSeesFaults_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QString>("fault"); // empty: none
    QTest::newRow("label too narrow") << Build([](QWidget *w) {
        addLabel(w, "Arts & Literature", {4, 4, 60, 20});
    }) << "is cut";
    QTest::newRow("check box on a frame line") << Build([](QWidget *w) {
        auto *group = new QGroupBox("Categories", w);
        group->setGeometry(4, 4, 150, 80);
        group->setFont(SansFont(11, true));
        (new QCheckBox("Music", group))->setGeometry(8, 16, 100, 17);
    }) << "lies on the frame";
    QTest::newRow("score touching a name") << Build([](QWidget *w) {
        addLabel(w, "Mohammed-Al", {4, 4, advance("Mohammed-Al"), 16});
        addLabel(w, "0", {4 + advance("Mohammed-Al") + 2, 4, 20, 16});
    }) << "overlap or touch";
    QTest::newRow("text under a field") << Build([](QWidget *w) {
        addLabel(w, "Questions per category", {4, 4, 180, 16});
        (new QLineEdit(w))->setGeometry(100, 2, 50, 22);
    }) << "overlap or touch";
    QTest::newRow("text over a group") << Build([](QWidget *w) {
        (new QGroupBox("Statistics", w))->setGeometry(60, 4, 120, 60);
        addLabel(w, "Score", {40, 30, 60, 16});
    }) << "lies over";
    QTest::newRow("name cut on purpose, texts apart") << Build([](QWidget *w) {
        auto *name = new FittedLabel(w);
        name->setGeometry(4, 4, 60, 16);
        name->setText(LongNames.first());
        addLabel(w, "350", {80, 4, 40, 16});
        addLabel(w, "Player 2", {4, 24, 60, 16});
    }) << QString();
}

// The check itself must see each kind of fault, and pass what is right.
void TextFitTest::checkSeesFaults()
{
    QFETCH(Build, build);
    QFETCH(QString, fault);
    QWidget window;
    window.setObjectName("window");
    window.resize(200, 100);
    build(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList faults = FitCheck(&window).faults;
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    else
        QVERIFY2(faults.size() == 1 && faults.first().contains(fault), qPrintable(faults.join('\n')));
}

void TextFitTest::fittedLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slack"); // label width minus text width
    QTest::addColumn<bool>("elided");
    QTest::newRow("short name") << "Ann" << 40 << false;
    QTest::newRow("exact fit") << "Mohammed-Al" << 0 << false;
    QTest::newRow("one pixel short") << "Mohammed-Al" << -1 << true;
    QTest::newRow("wide name") << LongNames.first() << -60 << true;
    QTest::newRow("no name") << QString() << 10 << false;
}

void TextFitTest::fittedLabel()
{
    QFETCH(QString, text);
    QFETCH(int, slack);
    QFETCH(bool, elided);
    QWidget group;
    group.setToolTip("Displays player(s) scores");
    auto *label = new FittedLabel(&group);
    label->setFont(SerifFont(13, true));
    label->setText(text);
    label->setGeometry(4, 4, advance(text) + slack, 16);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QCOMPARE(label->isElided(), elided);
    QCOMPARE(label->text(), text);
    QCOMPARE(toolTipShown(label), elided ? text : group.toolTip());
    const QString shown = label->shownText();
    if (elided) {
        QVERIFY2(shown.endsWith(Ellipsis) && text.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->width());
        QVERIFY(!label->grab().isNull());
    }
    QCOMPARE(shown == text, !elided);
    label->resize(advance(text), label->height()); // room enough again: the whole text
    QCOMPARE(label->shownText(), text);
}

void TextFitTest::splashScreen()
{
    SplashScreen splash;
    splash.showNow();
    check(&splash);
    QCOMPARE(m_checked, QStringList{"frmSplashScreen"});
    assertNoFaults();
}

// The set-up dialogs as a game of four opens, and the box that asks for five categories.
void TextFitTest::setupDialogs()
{
    QStringList log;
    const QList<ModalDriver::Step> steps = SetupSteps(Setup(4, LongestCategories, "2", LongNames), &log);
    m_driver->then(QStringLiteral("frmGameType"), [this, &steps](QWidget *dialog) {
        check(dialog); // single player
        dialog->findChild<QWidget *>("radioGrpType")->findChildren<QRadioButton *>().at(1)->click();
        check(dialog); // the numbers of players
        steps.at(0)(dialog);
    });
    m_driver->then(QStringLiteral("frmCategories"), [this](QWidget *dialog) {
        check(dialog);
        Click(dialog, "btnOK"); // nothing ticked
    });
    m_driver->then(text("Message", "Warning"), [this](QWidget *box) {
        check(box);
        ClickBoxButton(box, text("Message", "OK"));
    });
    // Once the box has gone, the category dialog is in front again.
    m_driver->then(QStringLiteral("frmCategories"), [&steps](QWidget *dialog) { steps.at(1)(dialog); });
    m_driver->then(QStringLiteral("frmPlayerName"), [this, &steps](QWidget *dialog) {
        dialog->findChild<QLineEdit *>("edtPlayerName")->setText(LongNames.first());
        check(dialog);
        steps.at(2)(dialog);
    });
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
    QCOMPARE(m_checked,
        (QStringList{"frmGameType", "frmGameType", "frmCategories",
            boxName("CategoriesDialog", "You must choose 5 categories"), "frmPlayerName"}));
    assertNoFaults();
}

// The board with four long names, a long question and long answers, the
// wrong-answer box, and the next question with the widest scores.
void TextFitTest::board()
{
    startGame();
    MainWindow *main = m_game->mainForm();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    check(main);
    items("RadioGrpCategories").first()->click();
    check(main);
    GameSession &session = m_game->quizGame()->state();
    for (int player = 1; player <= MaxPlayers; ++player)
        session.score[player] = player % 2 ? -174 : 350; // the first player's wrong answer makes -175
    m_driver->then(text("Message", "Information"), [this](QWidget *box) {
        check(box);
        ClickBoxButton(box, text("Message", "OK"));
    });
    answer(false);
    QVERIFY(m_driver->finished());
    items("RadioGrpCategories").first()->click(); // the second player's question
    check(main);
    QCOMPARE(m_checked,
        (QStringList{"MainForm", "MainForm", boxName("QuizBoard", "Wrong Answer - the correct answer is:"),
            "MainForm"}));
    assertNoFaults();
    for (const QString &text : LongNames + WrongAnswers + QStringList{LongQuestion, RightAnswer, "-175", "350"})
        QVERIFY2(m_seen.contains(text), qPrintable(text + " was not on the board"));
    auto *wide = quizBoard()->findChild<FittedLabel *>("lblPlayer1");
    auto *ordinary = quizBoard()->findChild<FittedLabel *>("lblPlayer2");
    QVERIFY(wide && ordinary);
    QVERIFY(wide->isElided());
    QCOMPARE(ordinary->shownText(), LongNames.at(1));

    const QDir artifacts(QStringLiteral(ASKWRIGHT_GAME_DIR "/../test-artifacts/textfit"));
    QVERIFY(artifacts.mkpath("."));
    QSaveFile png(artifacts.filePath("board-four-long-names.png"));
    QVERIFY(png.open(QIODevice::WriteOnly) && main->grab().save(&png, "PNG") && png.commit());
}

// The statistics window after a game of four long names with the widest scores and shares.
void TextFitTest::statistics()
{
    startGame();
    GameSession &session = m_game->quizGame()->state();
    for (int player = 1; player <= MaxPlayers; ++player) {
        session.score[player] = player % 2 ? -175 : 344;
        session.correctCount[player] = session.answeredCount[player] = 97;
    }
    m_driver->then(QStringLiteral("frmStats"), [this](QWidget *stats) {
        check(stats);
        Click(stats, "BitBtn1");
    });
    for (int question = 0; question < 10; ++question)
        answer(true);
    QVERIFY(m_driver->finished());
    QCOMPARE(m_checked, QStringList{"frmStats"});
    assertNoFaults();
    for (const QString &text : LongNames + QStringList{"100", "-175"})
        QVERIFY2(m_seen.contains(text), qPrintable(text + " was not in the statistics"));
}

void TextFitTest::menuWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "HelpAboutItem"
                           << "OKButton"
                           << "frmAboutBox";
    QTest::newRow("New Game") << "FileNewItem" << text("Message", "&No")
                              << boxName("MainWindow", "Are you sure you wish\r\nto start a new game?");
    QTest::newRow("Exit") << "FileExitItem" << text("Message", "&No")
                          << boxName("MainWindow", "Are you sure you wish\r\nto quit Askwright?");
}

void TextFitTest::menuWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, button);
    QFETCH(QString, window);
    startGame();
    m_driver->then([this, button](QWidget *shown) {
        check(shown);
        if (qobject_cast<QMessageBox *>(shown))
            ClickBoxButton(shown, button);
        else
            Click(shown, button);
    });
    m_game->mainForm()->findChild<QAction *>(command)->trigger();
    QVERIFY(m_driver->finished());
    QCOMPARE(m_checked, QStringList{window});
    assertNoFaults();
}

void TextFitTest::warnings_data()
{
    QTest::addColumn<Trouble>("trouble");
    QTest::addColumn<QString>("says");
    QTest::newRow("a table missing at start") << Trouble::MissingTable << "Application will now be aborted";
    QTest::newRow("a player's table refused") << Trouble::RefusedTable << "cannot be used";
    QTest::newRow("a player's table too short") << Trouble::ShortTable << "not enough questions";
    QTest::newRow("a picture missing") << Trouble::MissingPicture << "is missing";
    QTest::newRow("a table gone during the game") << Trouble::VanishedTable << "ArtsLiterature.db";
}

// The warnings, each with the longest text it can hold: the players' own
// tables lie in a folder of a long name.
void TextFitTest::warnings()
{
    QFETCH(Trouble, trouble);
    QFETCH(QString, says);
    QTemporaryDir home;
    const QDir own(home.filePath("Questions for Class 5B of Hollis Primary School/Autumn term quiz night"));
    QVERIFY(own.mkpath("."));
    makeGame({own.path(), QString(), QString()});
    QStringList seen;
    const ModalDriver::Step warning = [this, &seen](QWidget *box) {
        seen << BoxText(box);
        check(box);
        ClickBoxButton(box, text("Message", "OK"));
    };
    switch (trouble) {
    case Trouble::MissingTable:
        m_folder->remove("Sports.db");
        m_driver->then(text("Message", "Warning"), warning);
        QVERIFY(!m_game->start());
        break;
    case Trouble::RefusedTable:
        WriteTable(own, "History.db", longRecords(1));
        m_driver->then(text("Message", "Warning"), warning);
        startGame();
        break;
    case Trouble::ShortTable: {
        WriteTable(own, "History.db", longRecords(3));
        QStringList log;
        const QList<ModalDriver::Step> asks5 = SetupSteps(Setup(4, LongestCategories, "5", LongNames), &log);
        const QList<ModalDriver::Step> asks2 = SetupSteps(Setup(4, LongestCategories, "2", LongNames), &log);
        m_driver->then(QStringLiteral("frmGameType"), asks5.at(0)).then(QStringLiteral("frmCategories"), asks5.at(1));
        m_driver->then(text("Message", "Warning"), warning);
        // Once the box has gone, the category dialog is in front again.
        m_driver->then(QStringLiteral("frmCategories"), asks2.at(1)).then(QStringLiteral("frmPlayerName"), asks2.at(2));
        QVERIFY(m_game->start());
        break;
    }
    case Trouble::MissingPicture:
    case Trouble::VanishedTable:
        startGame();
        m_folder->remove(trouble == Trouble::MissingPicture ? "ArtsLiterature.bmp" : "ArtsLiterature.db");
        const QString title = trouble == Trouble::MissingPicture ? text("Message", "Warning") : ProgramTitle();
        m_driver->then(title, warning);
        items("RadioGrpCategories").first()->click();
        break;
    }
    QVERIFY(m_driver->finished());
    QCOMPARE(seen.size(), 1);
    // What the box says is checked in English; the other languages say it
    // in their own words.
    if (TestLanguage() == EnglishLanguage)
        QVERIFY2(seen.first().contains(says), qPrintable(seen.first()));
    assertNoFaults();
}

QTEST_MAIN(TextFitTest)
#include "tst_textfit.moc"
