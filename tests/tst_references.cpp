// SPDX-License-Identifier: GPL-3.0-or-later
// Reference pictures: every fixed window and every kind of message box, in
// set states, compared pixel for pixel with the pictures kept in
// tests/references. The game runs as it does for players (its windows
// created by its own start-up, its type faces mapped, Qt's Fusion style),
// with fixed question tables and a fixed clock, so the draw and the places
// of the answers come out the same on every run.
//
// ASKWRIGHT_UPDATE_REFERENCES=1 writes the pictures as the new references.

#include "aboutbox.h"
#include "banner.h"
#include "fixtures.h"
#include "help.h"
#include "look.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quizboard.h"
#include "quizgame.h"
#include "referencepictures.h"
#include "setupsteps.h"
#include "splashscreen.h"
#include "startup.h"
#include "testlanguage.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtMath>
#include <QTest>

namespace {

constexpr quint32 FixedClock = 4242;
const QStringList Names = {QStringLiteral("Ann"), QStringLiteral("Bea")};
// Arts & Literature, Geography, Music, Science, Sports.
const QList<int> Categories = {0, 2, 4, 5, 6};
// Where the About box's credits stand in its picture: the heading "CREDITS"
// and the first names in view.
constexpr int CreditsTop = -62;

QList<QRadioButton *> entries(QWidget *board, const QString &group)
{
    return board->findChild<QWidget *>(group)->findChildren<QRadioButton *>();
}

void chooseFirstCategory(QWidget *board)
{
    entries(board, QStringLiteral("RadioGrpCategories")).first()->click();
}

void pickAnswer(QWidget *board, bool rightly)
{
    for (QRadioButton *answer : entries(board, QStringLiteral("RadioGrpAnswers"))) {
        if (answer->text().startsWith(QStringLiteral("Right")) == rightly) {
            answer->click();
            return;
        }
    }
}

void pressContinue(QWidget *board)
{
    board->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
}

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class ReferencesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void comparisonCountsDifferences_data();
    void comparisonCountsDifferences();
    void differenceIsKept();
    void splashScreen();
    void setupDialogs();
    void wholeGame();
    void menuWindows();
    void errorReport();

private:
    // Compares the window's picture with its reference, noting what differs.
    void take(const QString &name, QWidget *window);
    void startGame(const SetupAnswers &setup);
    void showMainWindow();
    void assertPictures(const QStringList &expected);
    QWidget *board() const { return m_game->board(); }

    ReferencePictures m_references;
    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<RecordingCuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    std::unique_ptr<ModalDriver> m_driver;
    QStringList m_taken;
    QStringList m_failures;
};

void ReferencesTest::initTestCase()
{
    // The game runs in Qt's own style; pinning it keeps the desktop's out.
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutes();
    const QString language = InstallTestLanguage();
    QVERIFY2(language.isEmpty(), qPrintable(language));
    QVERIFY(MovePointerAway());
    const QList<std::pair<QFont, QString>> faces = {{SansFont(11), "Liberation Sans"},
        {SerifFont(13), "Liberation Serif"}, {QFont("Liberation Sans Narrow"), "Liberation Sans Narrow"}};
    for (const auto &[font, family] : faces)
        QVERIFY2(QFontInfo(font).family() == family, qPrintable(family + " is missing (Debian: fonts-liberation)"));
    // A text cursor that does not blink is in every picture of a name field.
    QApplication::setCursorFlashTime(0);
    if (m_references.updating())
        qInfo("writing the reference pictures into %s", qPrintable(m_references.references().path()));
}

void ReferencesTest::init()
{
    m_folder = std::make_unique<GameFolder>(10);
    for (const QString &table : m_folder->dir().entryList({QStringLiteral("*.db")}))
        WriteTable(m_folder->dir(), table, ReferenceQuestions(table.chopped(3)));
    m_cues = std::make_unique<RecordingCuePlayer>();
    m_driver = std::make_unique<ModalDriver>();
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, [] { return FixedClock; }, PlayerFiles{},
                                             TestLanguage());
}

void ReferencesTest::cleanup()
{
    ModalDriver::closeLeftovers();
    if (m_game && m_game->help().window())
        m_game->help().window()->close();
    m_game.reset();
    m_driver.reset();
    m_taken.clear();
    m_failures.clear();
}

void ReferencesTest::take(const QString &name, QWidget *window)
{
    m_taken << name;
    const QString failure = m_references.checkWindow(name, window);
    if (!failure.isEmpty())
        m_failures << failure;
}

void ReferencesTest::assertPictures(const QStringList &expected)
{
    // One line each: Qt Test cuts a long failure message short.
    QStringList names;
    for (const QString &failure : std::as_const(m_failures)) {
        qWarning("%s", qPrintable(failure));
        names << failure.section(QLatin1Char(':'), 0, 0);
    }
    QVERIFY2(m_failures.isEmpty(),
             qPrintable(QStringLiteral("%1 failed (see above): %2").arg(m_failures.size()).arg(names.join(", "))));
    QCOMPARE(m_taken, expected);
}

void ReferencesTest::startGame(const SetupAnswers &setup)
{
    AddSetupSteps(*m_driver, setup);
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
}

void ReferencesTest::showMainWindow()
{
    MainWindow *main = m_game->mainForm();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
}

void ReferencesTest::comparisonCountsDifferences_data()
{
    QTest::addColumn<QImage>("taken");
    QTest::addColumn<QImage>("reference");
    QTest::addColumn<int>("differing");
    const QImage white = filled({10, 10}, Qt::white);
    QImage onePixel = white;
    onePixel.setPixelColor(3, 4, QColor(254, 255, 255));
    QTest::newRow("same pixels") << white << white << 0;
    QTest::newRow("same pixels, other format") << white << white.convertToFormat(QImage::Format_ARGB32) << 0;
    QTest::newRow("one pixel one step off") << onePixel << white << 1;
    QTest::newRow("a row more") << filled({10, 11}, Qt::white) << white << 10;
    QTest::newRow("a column less") << white << filled({11, 10}, Qt::white) << 10;
    QTest::newRow("another colour") << filled({10, 10}, Qt::black) << white << 100;
}

void ReferencesTest::comparisonCountsDifferences()
{
    QFETCH(QImage, taken);
    QFETCH(QImage, reference);
    QFETCH(int, differing);
    const PictureDifference difference = ComparePictures(taken, reference);
    QCOMPARE(difference.differing, differing);
    QCOMPARE(difference.marked.size(), taken.size().expandedTo(reference.size()));
    int red = 0;
    for (int y = 0; y < difference.marked.height(); ++y) {
        for (int x = 0; x < difference.marked.width(); ++x)
            red += difference.marked.pixel(x, y) == qRgb(255, 0, 0);
    }
    QCOMPARE(red, differing);
}

// A picture written as the reference passes; one pixel off fails, naming the
// picture and the count, and leaves the picture taken and the difference.
void ReferencesTest::differenceIsKept()
{
    QTemporaryDir references;
    QTemporaryDir artifacts;
    const QImage picture = filled({8, 6}, QColor(10, 20, 30));
    const ReferencePictures writing(QDir(references.path()), QDir(artifacts.path()), true);
    QCOMPARE(writing.check(QStringLiteral("window"), picture), QString());
    QVERIFY(QFileInfo::exists(references.filePath(QStringLiteral("window.png"))));

    const ReferencePictures comparing(QDir(references.path()), QDir(artifacts.path()), false);
    QCOMPARE(comparing.check(QStringLiteral("window"), picture), QString());
    QImage moved = picture;
    moved.setPixelColor(7, 5, Qt::white);
    const QString failure = comparing.check(QStringLiteral("window"), moved);
    QVERIFY2(failure.startsWith(QStringLiteral("window: 1 of 48 pixels differ")), qPrintable(failure));
    QCOMPARE(QImage(artifacts.filePath(QStringLiteral("window-actual.png"))).pixelColor(7, 5), QColor(Qt::white));
    const QImage marked(artifacts.filePath(QStringLiteral("window-difference.png")));
    QCOMPARE(marked.pixel(7, 5), qRgb(255, 0, 0));
    QVERIFY(marked.pixel(0, 0) != qRgb(255, 0, 0));

    const QString missing = comparing.check(QStringLiteral("other"), picture);
    QVERIFY2(missing.contains(QStringLiteral("no reference picture")), qPrintable(missing));
}

void ReferencesTest::splashScreen()
{
    SplashScreen splash;
    splash.showNow();
    take(QStringLiteral("splash"), &splash);
    assertPictures({QStringLiteral("splash")});
}

// The set-up of a game of two, with the box that asks for five categories.
void ReferencesTest::setupDialogs()
{
    QStringList log;
    const QList<ModalDriver::Step> steps = SetupSteps(Setup(2, Categories, QStringLiteral("2"), Names), &log);
    m_driver->then(QStringLiteral("frmGameType"), [this, &steps](QWidget *dialog) {
        take(QStringLiteral("gametype-single"), dialog);
        entries(dialog, QStringLiteral("radioGrpType")).at(1)->click();
        take(QStringLiteral("gametype-two-players"), dialog);
        steps.at(0)(dialog);
    });
    m_driver->then(QStringLiteral("frmCategories"), [this](QWidget *dialog) {
        take(QStringLiteral("categories-none"), dialog);
        Click(dialog, QStringLiteral("btnOK")); // nothing ticked
    });
    m_driver->then(QCoreApplication::translate("Message", "Warning"), [this](QWidget *box) {
        take(QStringLiteral("message-warning"), box);
        ClickBoxButton(box, QCoreApplication::translate("Message", "OK"));
    });
    // Once the box has gone, the category dialog is in front again.
    m_driver->then(QStringLiteral("frmCategories"), [this](QWidget *dialog) {
        for (int index : Categories)
            dialog->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(index + 1))->setChecked(true);
        dialog->findChild<QSpinBox *>(QStringLiteral("spnEditQuesPerCat"))->setValue(2);
        take(QStringLiteral("categories-chosen"), dialog);
        Click(dialog, QStringLiteral("btnOK"));
    });
    m_driver->then(QStringLiteral("frmPlayerName"), [this](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
        name->setText(Names.at(0));
        dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click(); // asks for Player 2
        name->setText(Names.at(1));
        take(QStringLiteral("playername-player2"), dialog);
        Click(dialog, QStringLiteral("btnOK"));
    });
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
    QCOMPARE(m_game->quizGame()->playerName(2), Names.at(1));
    assertPictures({"gametype-single", "gametype-two-players", "categories-none", "message-warning",
                    "categories-chosen", "playername-player2"});
}

// A game of two with two questions in each of five categories: the board as
// it starts, with a question, with an answer picked, with the sign of a right
// answer; the wrong answer's box; the statistics; the board once the game is
// over.
void ReferencesTest::wholeGame()
{
    startGame(Setup(2, Categories, QStringLiteral("2"), Names));
    showMainWindow();
    MainWindow *main = m_game->mainForm();
    take(QStringLiteral("board-start"), main);
    chooseFirstCategory(board());
    take(QStringLiteral("board-question"), main);
    pickAnswer(board(), true);
    take(QStringLiteral("board-answer-picked"), main);
    pressContinue(board());
    // Before the event loop runs again, so the score row's sign is still up.
    take(QStringLiteral("board-right-answer"), main);

    // Ann: right (above), wrong; Bea: right, right, wrong; Ann: right, wrong;
    // Bea: right, right, right.
    const QList<bool> rightly = {false, true, true, false, true, false, true, true, true};
    bool firstWrong = true;
    for (qsizetype answer = 0; answer < rightly.size(); ++answer) {
        const bool right = rightly.at(answer);
        if (!right) {
            const bool takeIt = std::exchange(firstWrong, false);
            m_driver->then(QCoreApplication::translate("Message", "Information"), [this, takeIt](QWidget *box) {
                if (takeIt)
                    take(QStringLiteral("message-information"), box);
                ClickBoxButton(box, QCoreApplication::translate("Message", "OK"));
            });
        }
        chooseFirstCategory(board());
        pickAnswer(board(), right);
        if (answer == rightly.size() - 1) {
            m_driver->then(QStringLiteral("frmStats"), [this](QWidget *stats) {
                take(QStringLiteral("statistics"), stats);
                Click(stats, QStringLiteral("BitBtn1"));
            });
        }
        pressContinue(board());
        QVERIFY(m_driver->finished());
    }
    // The last answer's sign goes after its second.
    QTRY_VERIFY(board()->findChild<QWidget *>(QStringLiteral("lblPlayer2"))->property("answerSign").toString().isEmpty());
    take(QStringLiteral("board-game-over"), main);
    assertPictures({"board-start", "board-question", "board-answer-picked", "board-right-answer",
                    "message-information", "statistics", "board-game-over"});
}

// New Game's question, the About box with its credits stopped, and help at
// the board's topic.
void ReferencesTest::menuWindows()
{
    startGame(Setup(2, Categories, QStringLiteral("2"), Names));
    showMainWindow();
    MainWindow *main = m_game->mainForm();
    m_driver->then(QCoreApplication::translate("Message", "Confirm"), [this](QWidget *box) {
        take(QStringLiteral("message-confirmation"), box);
        ClickBoxButton(box, QCoreApplication::translate("Message", "&No"));
    });
    main->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    QVERIFY(m_driver->finished());

    m_driver->then(QStringLiteral("frmAboutBox"), [this](QWidget *modal) {
        auto *about = qobject_cast<AboutBox *>(modal);
        if (!about) {
            m_failures << QStringLiteral("the About box did not open");
            return;
        }
        Banner *banner = about->banner();
        banner->setEnabled(false);
        // Stopped, the credits move only when told to, and come round again.
        for (int step = 0; banner->blockTop() != CreditsTop && step < 10000; ++step)
            banner->scrollStep();
        if (banner->blockTop() != CreditsTop)
            m_failures << QStringLiteral("the credits never came to %1").arg(CreditsTop);
        take(QStringLiteral("about"), about);
        Click(about, QStringLiteral("OKButton"));
    });
    main->findChild<QAction *>(QStringLiteral("HelpAboutItem"))->trigger();
    QVERIFY(m_driver->finished());

    HelpService &help = m_game->help();
    help.showTopic(HelpTopic::Board);
    QVERIFY(help.window());
    QVERIFY(QTest::qWaitForWindowExposed(help.window()));
    // The browser lays a long document out bit by bit from the event loop,
    // and sets its scroll bar's range from the event loop too: the picture
    // is of the help as it settles, the whole document laid out and the
    // range that of the whole document in the shown part's height.
    auto *browser = help.window()->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"));
    QVERIFY(browser);
    QVERIFY(browser->document()->pageCount() > 0); // lays it all out
    const int documentHeight = qCeil(browser->document()->documentLayout()->documentSize().height());
    QTRY_COMPARE(browser->verticalScrollBar()->maximum(), documentHeight - browser->viewport()->height());
    take(QStringLiteral("help-board"), help.window());
    assertPictures({"message-confirmation", "about", "help-board"});
}

// The report of an error no handler expected: a table gone during the game.
void ReferencesTest::errorReport()
{
    startGame(Setup(1, Categories, QStringLiteral("2"), {Names.at(0)}));
    showMainWindow();
    m_folder->remove(QStringLiteral("ArtsLiterature.db"));
    m_driver->then(ProgramTitle(), [this](QWidget *box) {
        take(QStringLiteral("message-error"), box);
        ClickBoxButton(box, QCoreApplication::translate("Message", "OK"));
    });
    chooseFirstCategory(board());
    QVERIFY(m_driver->finished());
    assertPictures({"message-error"});
}

QTEST_MAIN(ReferencesTest)
#include "tst_references.moc"
