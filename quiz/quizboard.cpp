// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizboard.h"

#include "errorreport.h"
#include "look.h"
#include "media.h"
#include "messagebox.h"
#include "quizgame.h"
#include "scorerows.h"
#include "statsform.h"
#include "ui_quizboard.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QShortcut>

namespace {
const QString BlankAnswer = QStringLiteral(" ");

QStringList blankAnswers()
{
    return {BlankAnswer, BlankAnswer, BlankAnswer, BlankAnswer};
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
    , m_ui(std::make_unique<Ui::QuizBoard>())
{
    m_ui->setupUi(this);
    setUpLooks();
    m_scoreRows = std::make_unique<ScoreRows>(*m_ui);
    m_scoreRows->show(GameSession().playerName, PerPlayer<int>());
    setStatusColour(Qt::black);
    setStatus(tr("Ready"));
    m_ui->answerChoice->setItems(blankAnswers());
    placeAnswersInTabOrder();
    createKeys();

    connect(m_ui->categoryChoice, &RadioGroup::itemClicked, this,
            [this](int index) { ReportErrors([this, index] { categoryChosen(index); }); });
    connect(m_ui->answerChoice, &RadioGroup::itemClicked, this, &QuizBoard::answerChosen);
    connect(m_ui->continueButton, &QPushButton::clicked, this,
            [this] { ReportErrors([this] { continueClicked(); }); });
}

QuizBoard::~QuizBoard() = default;

// What the form cannot hold: the game's type faces in pixel sizes (a form
// gives points), a label's margins, and the built-in pictures, which come in
// a sharper drawing on dense screens.
void QuizBoard::setUpLooks()
{
    setFont(SansFont(11));
    const QList<QWidget *> groups = {m_ui->scoresGroup,   m_ui->currentPlayerGroup, m_ui->categoryChoice,
                                     m_ui->questionGroup, m_ui->answerChoice,       m_ui->statusGroup};
    for (QWidget *group : groups)
        group->setFont(SansFont(11, true));
    m_ui->currentPlayerLabel->setFont(SerifFont(15));
    m_ui->questionLabel->setFont(SansFont(13));
    m_ui->questionLabel->setContentsMargins(2, 4, 2, 0); // clear of the group's frame line
    m_ui->statusLabel->setFont(SerifFont(13, false, true));
    m_ui->background->setWallpaperFile(ImagePath(QStringLiteral("board-tile.png")));
    m_ui->categoryPicture->setWallpaperFile(ImagePath(QStringLiteral("category-start.png")));
}

// The answers' buttons are made after the form's controls, which puts them
// last in the order of the Tab key; they go back behind their group, ahead
// of Continue. Qt orders only widgets that take the focus, so the group
// takes it for the moment.
void QuizBoard::placeAnswersInTabOrder()
{
    RadioGroup *answers = m_ui->answerChoice;
    const Qt::FocusPolicy policy = answers->focusPolicy();
    answers->setFocusPolicy(Qt::TabFocus);
    QWidget *previous = answers;
    for (int entry = 0; entry < answers->count(); ++entry) {
        setTabOrder(previous, answers->button(entry));
        previous = answers->button(entry);
    }
    answers->setFocusPolicy(policy);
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
            if (m_ui->continueButton->isEnabled())
                m_ui->continueButton->click();
        });
    }
    for (int entry = 0; entry < 4; ++entry) {
        for (int modifier : {0, int(Qt::KeypadModifier)})
            addKey(QKeySequence(modifier | (Qt::Key_1 + entry)), [this, entry] { pickAnswerByKey(entry); });
    }
}

void QuizBoard::pickAnswerByKey(int entry)
{
    if (m_ui->answerChoice->isEnabled() && m_questionShown)
        m_ui->answerChoice->button(entry)->click();
}

void QuizBoard::setStatus(const QString &text)
{
    m_ui->statusLabel->setText(text);
}

void QuizBoard::setStatusColour(const QColor &colour)
{
    QPalette palette = m_ui->statusLabel->palette();
    palette.setColor(QPalette::WindowText, colour);
    m_ui->statusLabel->setPalette(palette);
}

void QuizBoard::showGamePlayers()
{
    const GameSession &state = m_game->state();
    m_scoreRows->show(state.playerName, state.score);
    m_ui->currentPlayerLabel->setText(m_game->playerName(m_game->currentPlayer()));
}

void QuizBoard::prepareForSetup()
{
    m_ui->scoresGroup->hide();
    enterChoosingCategory();
}

void QuizBoard::startGame(QuizGame &game)
{
    m_game = &game;
    listCategories();
    setStatus(tr("Generating category questions list..."));
    m_ui->answerChoice->setItems(QStringList(4, QString()));
    game.drawQuestions();
    setStatus(tr("Questions list completed"));
    clearQuestion();
    setStatus(tr("Choose a category"));

    showGamePlayers();
    m_scoreRows->showPlayerCount(game.setup().playerCount);
    m_ui->scoresGroup->show();
    focusFirstCategory();
}

// The keyboard always has somewhere to go: the first category in play.
void QuizBoard::focusFirstCategory()
{
    if (m_ui->categoryChoice->count() > 0)
        m_ui->categoryChoice->button(0)->setFocus(Qt::OtherFocusReason);
}

// Whatever the board showed before, a game starts with a category to choose
// and nothing to answer: no answer selected, nothing to continue with.
void QuizBoard::enterChoosingCategory()
{
    m_questionShown = false;
    m_ui->categoryChoice->setEnabled(true);
    m_ui->categoryChoice->setItemIndex(-1);
    m_ui->answerChoice->setItemIndex(-1);
    m_ui->answerChoice->setEnabled(false);
    m_ui->continueButton->setEnabled(false);
}

void QuizBoard::listCategories()
{
    m_ui->categoryChoice->setEnabled(true);
    setStatus(tr("Creating category list..."));
    for (Category category : m_game->categoriesInPlay())
        m_ui->categoryChoice->appendItem(CategoryCaption(category));
    setStatus(tr("Choose a category"));
}

void QuizBoard::categoryChosen(int place)
{
    m_ui->categoryChoice->setEnabled(false);
    m_ui->continueButton->setEnabled(false);
    const QString picture = CategoryPictureName(m_game->categoriesInPlay().at(place));
    m_media.LoadPanelPicture(m_ui->categoryPicture, picture, tr("The image %1 is missing !").arg(picture),
                             HelpTopic::Board);
    m_ui->currentPlayerLabel->setText(m_game->playerName(m_game->currentPlayer()));
    showQuestion(m_game->present(place));
}

void QuizBoard::showQuestion(const Question &question)
{
    m_ui->questionLabel->setText(question.text);
    for (int entry = 0; entry < 4; ++entry) {
        const QString &answer = question.answers.at(entry);
        m_ui->answerChoice->setItemText(entry, EscapeMnemonics(answer));
        m_ui->answerChoice->button(entry)->setAccessibleName(tr("Answer %1: %2").arg(entry + 1).arg(answer));
    }
    m_ui->answerChoice->setEnabled(true);
    m_ui->answerChoice->button(0)->setFocus(Qt::OtherFocusReason);
    m_questionShown = true;
    setStatus(tr("Choose your answer to this question"));
}

void QuizBoard::answerChosen()
{
    m_ui->continueButton->setEnabled(true);
    // Arrow keys move on within the answers: Qt gives their button the focus
    // back after this.
    m_ui->continueButton->setFocus(Qt::OtherFocusReason);
    setStatus(tr("Click continue button when ready"));
}

void QuizBoard::continueClicked()
{
    const int chosen = m_ui->answerChoice->itemIndex();
    if (!m_questionShown || chosen < 0)
        return;
    m_ui->continueButton->setEnabled(false);
    m_questionShown = false;
    const int place = m_ui->categoryChoice->itemIndex();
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
    m_scoreRows->clearAnswerSign(); // the last answer's sign gives way to this one's
    if (verdict.correct) {
        m_media.PlayCue(Cue::Correct);
    } else {
        m_media.PlayCue(Cue::Wrong);
        ShowMessage(MessageKind::Information,
                    tr("Wrong Answer - the correct answer is:") + QStringLiteral("\r\n\r\n") + verdict.correctAnswer,
                    HelpTopic::Board, window());
    }
    showGamePlayers();
    m_scoreRows->showAnswerSign(verdict.player, verdict.correct);
}

// A category whose last question was answered leaves the list.
void QuizBoard::moveOn(const Verdict &verdict, int place)
{
    m_ui->categoryChoice->setEnabled(true);
    m_ui->answerChoice->setItemIndex(-1);
    if (verdict.categoryRetired) {
        m_ui->categoryChoice->removeItem(place);
        m_ui->continueButton->setEnabled(false);
        m_ui->answerChoice->setEnabled(false);
        m_ui->categoryChoice->setItemIndex(-1);
    }
}

void QuizBoard::clearQuestion()
{
    m_ui->categoryChoice->setItemIndex(-1);
    m_ui->questionLabel->clear();
    m_ui->answerChoice->setEnabled(false);
    m_ui->answerChoice->setItems(blankAnswers());
    for (int entry = 0; entry < m_ui->answerChoice->count(); ++entry)
        m_ui->answerChoice->button(entry)->setAccessibleName(tr("Answer %1").arg(entry + 1));
}

void QuizBoard::clearForNextQuestion()
{
    m_media.LoadPanelPicture(m_ui->categoryPicture, QStringLiteral("leaves.bmp"), leavesWarning(), HelpTopic::Board);
    clearQuestion();
    setStatus(tr("Choose a category for next question"));
}

void QuizBoard::endGame()
{
    m_media.PlayCue(Cue::Finish);
    clearQuestion();
    m_media.LoadPanelPicture(m_ui->categoryPicture, QStringLiteral("success.bmp"),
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
    m_scoreRows->stopAnswerSign();
    m_statistics.hideStatistics();
    setStatusColour(Qt::black);
    m_media.LoadPanelPicture(m_ui->categoryPicture, QStringLiteral("Leaves.bmp"), leavesWarning(), HelpTopic::None);
    m_scoreRows->show(m_scoreRows->names(), PerPlayer<int>());
    m_ui->currentPlayerLabel->setText(PlayerLabel(1)); // until the new game's first player is known
    m_game = nullptr;
    while (m_ui->categoryChoice->count() > 0)
        m_ui->categoryChoice->removeItem(m_ui->categoryChoice->count() - 1);
}
