// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizboard.h"

#include "bevelpanel.h"
#include "errorreport.h"
#include "fittedlabel.h"
#include "help.h"
#include "look.h"
#include "media.h"
#include "messagebox.h"
#include "quizgame.h"
#include "radiogroup.h"
#include "statsform.h"
#include "wallpaper.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// How long a score row shows that an answer was right or wrong.
constexpr int AnswerSignMs = 1000;
constexpr std::array<int, 4> ScoreRowTops = {18, 35, 51, 68};
const QString BlankAnswer = QStringLiteral(" ");

QStringList blankAnswers()
{
    return {BlankAnswer, BlankAnswer, BlankAnswer, BlankAnswer};
}

QLabel *addLabel(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString leavesWarning()
{
    return QCoreApplication::translate("QuizBoard", "The image Leaves.bmp is missing !");
}
} // namespace

QuizBoard::QuizBoard(Media &media, StatisticsWindow &statistics, QWidget *parent)
    : QWidget(parent)
    , m_media(media)
    , m_statistics(statistics)
{
    setObjectName(QStringLiteral("frmQuiz"));
    setWindowTitle(tr("Game"));
    setFont(SansFont(11));
    buildBackground();
    buildScores();
    buildQuestionArea();
    buildStatus();
    createKeys();
    describeForScreenReaders();
    m_answerSignTimer = new QTimer(this);
    m_answerSignTimer->setSingleShot(true);
    m_answerSignTimer->setInterval(AnswerSignMs);
    connect(m_answerSignTimer, &QTimer::timeout, this, &QuizBoard::clearAnswerSign);
}

// A whole game can be played from the keyboard: Enter goes on once an
// answer is picked, and 1 to 4 pick the first to fourth answer.
void QuizBoard::createKeys()
{
    const auto addKey = [this](const QKeySequence &keys, auto action) {
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        addKey(QKeySequence(key), [this] {
            if (m_continueButton->isEnabled())
                m_continueButton->click();
        });
    }
    for (int entry = 0; entry < 4; ++entry) {
        for (int modifier : {0, int(Qt::KeypadModifier)})
            addKey(QKeySequence(modifier | (Qt::Key_1 + entry)), [this, entry] { pickAnswerByKey(entry); });
    }
}

void QuizBoard::pickAnswerByKey(int entry)
{
    if (m_answerChoice->isEnabled() && m_questionShown)
        m_answerChoice->button(entry)->click();
}

// Labels say what they show; the hints already describe the controls.
void QuizBoard::describeForScreenReaders()
{
    for (int player = 1; player <= MaxPlayers; ++player) {
        m_playerLabels.at(player - 1)->setAccessibleDescription(tr("Player %1").arg(player));
        m_scoreLabels.at(player - 1)->setAccessibleDescription(tr("Score of player %1").arg(player));
    }
    m_currentPlayerLabel->setAccessibleDescription(tr("Current player"));
    m_questionLabel->setAccessibleDescription(tr("Question"));
    m_statusLabel->setAccessibleDescription(tr("Game status"));
}

void QuizBoard::buildBackground()
{
    auto *wallpaper = new Wallpaper(this);
    wallpaper->setObjectName(QStringLiteral("Wallpaper"));
    wallpaper->setBevels(Bevel::None, Bevel::None);
    wallpaper->setWallpaperFile(ImagePath(QStringLiteral("board-tile.png")));
    SetHelpContext(wallpaper, HelpTopic::Board);
    // The background grows with the board; the controls keep their places.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wallpaper);
    setMinimumSize(612, 368);
    m_background = wallpaper;

    auto *frame = AddBevelPanel(wallpaper, {433, 6, 150, 96}, Bevel::Raised, Bevel::Lowered, 4);
    frame->setObjectName(QStringLiteral("Panel1"));
    m_categoryPicture = new Wallpaper(frame);
    m_categoryPicture->setObjectName(QStringLiteral("Wallpaper1"));
    m_categoryPicture->setGeometry(8, 8, 134, 80);
    m_categoryPicture->setBevels(Bevel::Raised, Bevel::Raised, 1);
    m_categoryPicture->setWallpaperFile(ImagePath(QStringLiteral("category-start.png")));
    SetHint(m_categoryPicture, tr("Displays picture related to current category | "
                             "Displays picture related to current category"));
    SetHelpContext(m_categoryPicture, HelpTopic::Board);

    const std::array<QRect, 6> panels = {QRect(6, 309, 377, 55), QRect(6, 7, 168, 52),    QRect(6, 110, 180, 132),
                                         QRect(212, 6, 152, 101), QRect(212, 110, 373, 194), QRect(441, 317, 85, 34)};
    for (int index = 0; index < int(panels.size()); ++index)
        AddBevelPanel(wallpaper, panels.at(index))->setObjectName(QStringLiteral("Panel%1").arg(index + 2));
}

void QuizBoard::buildScores()
{
    m_scoresGroup = new QGroupBox(tr("Player's Scores"), m_background);
    m_scoresGroup->setObjectName(QStringLiteral("frmScores"));
    m_scoresGroup->setGeometry(220, 11, 136, 89);
    m_scoresGroup->setFont(SansFont(11, true));
    SetHint(m_scoresGroup, tr("Displays player(s) scores"));
    SetHelpContext(m_scoresGroup, HelpTopic::Scores);
    // Names are the players' own, of any width: each is cut to fit its place,
    // with the whole name as its tool tip.
    const auto addNameLabel = [](QWidget *parent, const QString &objectName, const QRect &geometry, const QFont &font) {
        auto *label = new FittedLabel(parent);
        label->setObjectName(objectName);
        label->setGeometry(geometry);
        label->setFont(font);
        return label;
    };
    for (int player = 1; player <= MaxPlayers; ++player) {
        const int top = ScoreRowTops.at(player - 1);
        QLabel *name = addNameLabel(m_scoresGroup, QStringLiteral("lblPlayer%1").arg(player), {18, top, 46, 15},
                                    SerifFont(13, true));
        QLabel *score = addLabel(m_scoresGroup, QStringLiteral("Player%1Score").arg(player), {105, top, 7, 15},
                                 SerifFont(13, true));
        name->setVisible(player == 1);
        score->setVisible(player == 1);
        m_playerLabels.at(player - 1) = name;
        m_scoreLabels.at(player - 1) = score;
    }

    auto *current = new QGroupBox(tr("Current Player"), m_background);
    current->setObjectName(QStringLiteral("GroupBox1"));
    current->setGeometry(13, 11, 154, 43);
    current->setFont(SansFont(11, true));
    SetHint(current, tr("Displays current player in game | Displays current player in game"));
    m_currentPlayerLabel = addNameLabel(current, QStringLiteral("lblCurrentPlayer"), {9, 18, 137, 17}, SerifFont(15));
    m_currentPlayerLabel->setAlignment(Qt::AlignCenter);
    showPlayers(GameSession().playerName, PerPlayer<int>());
}

void QuizBoard::buildQuestionArea()
{
    m_categoryChoice = new RadioGroup(tr("Choose Question Category"), m_background);
    m_categoryChoice->setObjectName(QStringLiteral("RadioGrpCategories"));
    m_categoryChoice->setGeometry(13, 116, 166, 120);
    m_categoryChoice->setFont(SansFont(11, true));
    SetHint(m_categoryChoice, tr("Displays current categories available in this game | "
                                     "Displays current categories available in this game"));
    SetHelpContext(m_categoryChoice, HelpTopic::Board);
    connect(m_categoryChoice, &RadioGroup::itemClicked, this,
            [this](int index) { ReportErrors([this, index] { categoryChosen(index); }); });

    auto *question = new QGroupBox(tr("Question"), m_background);
    question->setObjectName(QStringLiteral("grpBoxQuestion"));
    question->setGeometry(218, 115, 362, 78);
    question->setFont(SansFont(11, true));
    const QString questionHint = tr("Displays the current question of the selected category | "
                                    "Displays the current question of the selected category");
    SetHint(question, questionHint);
    m_questionLabel = addLabel(question, QStringLiteral("DBText1"), {8, 16, 339, 52}, SansFont(13));
    m_questionLabel->setWordWrap(true);
    m_questionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_questionLabel->setContentsMargins(2, 4, 2, 0); // clear of the group's frame line
    SetHint(m_questionLabel, questionHint);

    m_answerChoice = new RadioGroup(tr("Answer Choice"), m_background);
    m_answerChoice->setObjectName(QStringLiteral("RadioGrpAnswers"));
    m_answerChoice->setGeometry(218, 197, 362, 100);
    m_answerChoice->setFont(SansFont(11, true));
    m_answerChoice->setItems(blankAnswers());
    m_answerChoice->setEnabled(false);
    SetHint(m_answerChoice, tr("Displays the answer choices for the current question | "
                                  "Displays the answer choices for the current question"));
    SetHelpContext(m_answerChoice, HelpTopic::Board);
    connect(m_answerChoice, &RadioGroup::itemClicked, this, &QuizBoard::answerChosen);

    m_continueButton = new QPushButton(tr("Continue...."), m_background);
    m_continueButton->setObjectName(QStringLiteral("BitBtn1"));
    m_continueButton->setGeometry(446, 322, 75, 25);
    m_continueButton->setEnabled(false);
    SetHint(m_continueButton, tr("Click on this button once you've selected your answer | "
                          "Click on this button once you've selected your answer"));
    SetHelpContext(m_continueButton, HelpTopic::Board);
    connect(m_continueButton, &QPushButton::clicked, this, [this] { ReportErrors([this] { continueClicked(); }); });
}

void QuizBoard::buildStatus()
{
    auto *group = new QGroupBox(tr("Game Status"), m_background);
    group->setObjectName(QStringLiteral("GrpBoxStatus"));
    group->setGeometry(13, 313, 363, 45);
    group->setFont(SansFont(11, true));
    const QString statusHint = tr("Displays status during game play | Displays status during game play");
    SetHint(group, statusHint);
    m_statusLabel = addLabel(group, QStringLiteral("lblStatus"), {4, 18, 353, 18}, SerifFont(13, false, true));
    m_statusLabel->setAlignment(Qt::AlignCenter);
    SetHint(m_statusLabel, statusHint);
    setStatusColour(Qt::black);
    setStatus(tr("Ready"));
}

void QuizBoard::setStatus(const QString &text)
{
    m_statusLabel->setText(text);
}

// Scores stand right-aligned against the group's inner edge, so a name has
// its row up to its score, less a gap that keeps the two from reading as one.
void QuizBoard::showPlayers(const PerPlayer<QString> &names, const PerPlayer<int> &scores)
{
    constexpr int ScoresRight = 130;
    constexpr int NameGap = 7;
    for (int player = 1; player <= MaxPlayers; ++player) {
        QLabel *name = m_playerLabels.at(player - 1);
        QLabel *score = m_scoreLabels.at(player - 1);
        score->setText(ScoreText(scores[player]));
        score->adjustSize();
        score->move(ScoresRight - score->width(), score->y());
        name->resize(score->x() - NameGap - name->x(), name->height());
        name->setText(names[player]);
    }
}

void QuizBoard::showGamePlayers()
{
    const GameSession &state = m_game->state();
    showPlayers(state.playerName, state.score);
    m_currentPlayerLabel->setText(m_game->playerName(m_game->currentPlayer()));
}

void QuizBoard::setStatusColour(const QColor &colour)
{
    QPalette palette = m_statusLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_statusLabel->setPalette(palette);
}

void QuizBoard::prepareForSetup()
{
    m_scoresGroup->hide();
    enterChoosingCategory();
}

void QuizBoard::startGame(QuizGame &game)
{
    m_game = &game;
    listCategories();
    setStatus(tr("Generating category questions list..."));
    m_answerChoice->setItems(QStringList(4, QString()));
    game.drawQuestions();
    setStatus(tr("Questions list completed"));
    clearQuestion();
    setStatus(tr("Choose a category"));

    showGamePlayers();
    for (int player = 2; player <= MaxPlayers; ++player) {
        const bool plays = player <= game.setup().playerCount;
        m_playerLabels.at(player - 1)->setVisible(plays);
        m_scoreLabels.at(player - 1)->setVisible(plays);
    }
    m_scoresGroup->show();
    focusFirstCategory();
}

// The keyboard always has somewhere to go: the first category in play.
void QuizBoard::focusFirstCategory()
{
    if (m_categoryChoice->count() > 0)
        m_categoryChoice->button(0)->setFocus(Qt::OtherFocusReason);
}

// Whatever the board showed before, a game starts with a category to choose
// and nothing to answer: no answer selected, nothing to continue with.
void QuizBoard::enterChoosingCategory()
{
    m_questionShown = false;
    m_categoryChoice->setEnabled(true);
    m_categoryChoice->setItemIndex(-1);
    m_answerChoice->setItemIndex(-1);
    m_answerChoice->setEnabled(false);
    m_continueButton->setEnabled(false);
}

void QuizBoard::listCategories()
{
    m_categoryChoice->setEnabled(true);
    setStatus(tr("Creating category list..."));
    for (Category category : m_game->categoriesInPlay())
        m_categoryChoice->appendItem(CategoryCaption(category));
    setStatus(tr("Choose a category"));
}

void QuizBoard::categoryChosen(int place)
{
    m_categoryChoice->setEnabled(false);
    m_continueButton->setEnabled(false);
    const QString picture = CategoryPictureName(m_game->categoriesInPlay().at(place));
    m_media.LoadPanelPicture(m_categoryPicture, picture, tr("The image %1 is missing !").arg(picture),
                             HelpTopic::Board);
    m_currentPlayerLabel->setText(m_game->playerName(m_game->currentPlayer()));
    showQuestion(m_game->present(place));
}

void QuizBoard::showQuestion(const Question &question)
{
    m_questionLabel->setText(question.text);
    for (int entry = 0; entry < 4; ++entry) {
        const QString &answer = question.answers.at(entry);
        m_answerChoice->setItemText(entry, EscapeMnemonics(answer));
        m_answerChoice->button(entry)->setAccessibleName(tr("Answer %1: %2").arg(entry + 1).arg(answer));
    }
    m_answerChoice->setEnabled(true);
    m_answerChoice->button(0)->setFocus(Qt::OtherFocusReason);
    m_questionShown = true;
    setStatus(tr("Choose your answer to this question"));
}

void QuizBoard::answerChosen()
{
    m_continueButton->setEnabled(true);
    // Arrow keys move on within the answers: Qt gives their button the focus
    // back after this.
    m_continueButton->setFocus(Qt::OtherFocusReason);
    setStatus(tr("Click continue button when ready"));
}

void QuizBoard::continueClicked()
{
    const int chosen = m_answerChoice->itemIndex();
    if (!m_questionShown || chosen < 0)
        return;
    m_continueButton->setEnabled(false);
    m_questionShown = false;
    const int place = m_categoryChoice->itemIndex();
    const Verdict verdict = m_game->answer(chosen);
    showVerdict(verdict);
    moveOn(verdict, place);
    if (!verdict.gameOver) {
        clearForNextQuestion();
        focusFirstCategory();
    } else {
        endGame();
    }
}

void QuizBoard::showVerdict(const Verdict &verdict)
{
    clearAnswerSign(); // the last answer's sign gives way to this one's
    if (verdict.correct) {
        m_media.PlayCue(Cue::Correct);
    } else {
        m_media.PlayCue(Cue::Wrong);
        ShowMessage(MessageKind::Information,
                    tr("Wrong Answer - the correct answer is:") + QStringLiteral("\r\n\r\n") + verdict.correctAnswer,
                    HelpTopic::Board, window());
    }
    showGamePlayers();
    showAnswerSign(verdict.player, verdict.correct);
}

// The cues tell a right or wrong answer by ear; the player's score row tells
// it by eye for a second (after a wrong answer's box is closed), for players
// without sound. The property is for tests and style sheets alike.
void QuizBoard::showAnswerSign(int player, bool correct)
{
    clearAnswerSign();
    const QColor colour = correct ? QColor(170, 230, 170) : QColor(245, 175, 175);
    for (QLabel *label : {m_playerLabels.at(player - 1), m_scoreLabels.at(player - 1)}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colour);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setProperty("answerSign", correct ? QStringLiteral("right") : QStringLiteral("wrong"));
    }
    m_answerSignTimer->start();
}

void QuizBoard::clearAnswerSign()
{
    for (int player = 1; player <= MaxPlayers; ++player) {
        for (QLabel *label : {m_playerLabels.at(player - 1), m_scoreLabels.at(player - 1)}) {
            label->setAutoFillBackground(false);
            label->setProperty("answerSign", QString());
        }
    }
}

// A category whose last question was answered leaves the list.
void QuizBoard::moveOn(const Verdict &verdict, int place)
{
    m_categoryChoice->setEnabled(true);
    m_answerChoice->setItemIndex(-1);
    if (verdict.categoryRetired) {
        m_categoryChoice->removeItem(place);
        m_continueButton->setEnabled(false);
        m_answerChoice->setEnabled(false);
        m_categoryChoice->setItemIndex(-1);
    }
}

void QuizBoard::clearQuestion()
{
    m_categoryChoice->setItemIndex(-1);
    m_questionLabel->clear();
    m_answerChoice->setEnabled(false);
    m_answerChoice->setItems(blankAnswers());
    for (int entry = 0; entry < m_answerChoice->count(); ++entry)
        m_answerChoice->button(entry)->setAccessibleName(tr("Answer %1").arg(entry + 1));
}

void QuizBoard::clearForNextQuestion()
{
    m_media.LoadPanelPicture(m_categoryPicture, QStringLiteral("leaves.bmp"), leavesWarning(), HelpTopic::Board);
    clearQuestion();
    setStatus(tr("Choose a category for next question"));
}

void QuizBoard::endGame()
{
    m_media.PlayCue(Cue::Finish);
    clearQuestion();
    m_media.LoadPanelPicture(m_categoryPicture, QStringLiteral("success.bmp"),
                             tr("The image success.bmp is missing !"), HelpTopic::Board);
    m_statistics.showResults(m_game->results());
    setStatus(tr("Start a new game or exit Askwright"));
    setStatusColour(QColor(255, 0, 0));
    m_statistics.exec();
}

// The names stay on the hidden score rows until the next game's set-up
// names its players; the scores go back to nothing.
void QuizBoard::clearGame()
{
    m_answerSignTimer->stop();
    clearAnswerSign();
    m_statistics.hideStatistics();
    setStatusColour(Qt::black);
    m_media.LoadPanelPicture(m_categoryPicture, QStringLiteral("Leaves.bmp"), leavesWarning(), HelpTopic::None);
    PerPlayer<QString> names;
    for (int player = 1; player <= MaxPlayers; ++player)
        names[player] = m_playerLabels.at(player - 1)->text();
    showPlayers(names, PerPlayer<int>());
    m_currentPlayerLabel->setText(PlayerLabel(1)); // until the new game's first player is known
    m_game = nullptr;
    while (m_categoryChoice->count() > 0)
        m_categoryChoice->removeItem(m_categoryChoice->count() - 1);
}
