// SPDX-License-Identifier: GPL-3.0-or-later
#include "quizboard.h"

#include "askedmemory.h"
#include "bevelpanel.h"
#include "categories.h"
#include "errorreport.h"
#include "fittedlabel.h"
#include "gamesession.h"
#include "gametypedialog.h"
#include "help.h"
#include "judging.h"
#include "look.h"
#include "media.h"
#include "messagebox.h"
#include "playernamedialog.h"
#include "questiondraw.h"
#include "quizrandom.h"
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
constexpr int BoardHelpContext = 23;
constexpr int ScoresHelpContext = 16;
constexpr int NoHelpContext = 0;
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

QuizBoard::QuizBoard(const BoardContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_table(context.tables)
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
            if (m_bitBtn1->isEnabled())
                m_bitBtn1->click();
        });
    }
    for (int entry = 0; entry < 4; ++entry) {
        for (int modifier : {0, int(Qt::KeypadModifier)})
            addKey(QKeySequence(modifier | (Qt::Key_1 + entry)), [this, entry] { pickAnswerByKey(entry); });
    }
}

void QuizBoard::pickAnswerByKey(int entry)
{
    if (m_radioGrpAnswers->isEnabled() && m_questionShown)
        m_radioGrpAnswers->button(entry)->click();
}

// Labels say what they show; the hints already describe the controls.
void QuizBoard::describeForScreenReaders()
{
    for (int player = 1; player <= MaxPlayers; ++player) {
        m_playerLabels.at(player - 1)->setAccessibleDescription(tr("Player %1").arg(player));
        m_scoreLabels.at(player - 1)->setAccessibleDescription(tr("Score of player %1").arg(player));
    }
    m_lblCurrentPlayer->setAccessibleDescription(tr("Current player"));
    m_dbText1->setAccessibleDescription(tr("Question"));
    m_lblStatus->setAccessibleDescription(tr("Game status"));
}

void QuizBoard::buildBackground()
{
    auto *wallpaper = new Wallpaper(this);
    wallpaper->setObjectName(QStringLiteral("Wallpaper"));
    wallpaper->setBevels(Bevel::None, Bevel::None);
    wallpaper->setWallpaperFile(ImagePath(QStringLiteral("board-tile.png")));
    SetHelpContext(wallpaper, BoardHelpContext);
    // The background grows with the board; the controls keep their places.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wallpaper);
    setMinimumSize(612, 368);
    m_background = wallpaper;

    auto *frame = AddBevelPanel(wallpaper, {433, 6, 150, 96}, Bevel::Raised, Bevel::Lowered, 4);
    frame->setObjectName(QStringLiteral("Panel1"));
    m_wallpaper1 = new Wallpaper(frame);
    m_wallpaper1->setObjectName(QStringLiteral("Wallpaper1"));
    m_wallpaper1->setGeometry(8, 8, 134, 80);
    m_wallpaper1->setBevels(Bevel::Raised, Bevel::Raised, 1);
    m_wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("category-start.png")));
    SetHint(m_wallpaper1, tr("Displays picture related to current category | "
                             "Displays picture related to current category"));
    SetHelpContext(m_wallpaper1, BoardHelpContext);

    const std::array<QRect, 6> panels = {QRect(6, 309, 377, 55), QRect(6, 7, 168, 52),    QRect(6, 110, 180, 132),
                                         QRect(212, 6, 152, 101), QRect(212, 110, 373, 194), QRect(441, 317, 85, 34)};
    for (int index = 0; index < int(panels.size()); ++index)
        AddBevelPanel(wallpaper, panels.at(index))->setObjectName(QStringLiteral("Panel%1").arg(index + 2));
}

void QuizBoard::buildScores()
{
    m_frmScores = new QGroupBox(tr("Player's Scores"), m_background);
    m_frmScores->setObjectName(QStringLiteral("frmScores"));
    m_frmScores->setGeometry(220, 11, 136, 89);
    m_frmScores->setFont(SansFont(11, true));
    SetHint(m_frmScores, tr("Displays player(s) scores"));
    SetHelpContext(m_frmScores, ScoresHelpContext);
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
        QLabel *name = addNameLabel(m_frmScores, QStringLiteral("lblPlayer%1").arg(player), {18, top, 46, 15},
                                    SerifFont(13, true));
        QLabel *score = addLabel(m_frmScores, QStringLiteral("Player%1Score").arg(player), {105, top, 7, 15},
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
    m_lblCurrentPlayer = addNameLabel(current, QStringLiteral("lblCurrentPlayer"), {9, 18, 137, 17}, SerifFont(15));
    m_lblCurrentPlayer->setAlignment(Qt::AlignCenter);
    showPlayers();
}

void QuizBoard::buildQuestionArea()
{
    m_radioGrpCategories = new RadioGroup(tr("Choose Question Category"), m_background);
    m_radioGrpCategories->setObjectName(QStringLiteral("RadioGrpCategories"));
    m_radioGrpCategories->setGeometry(13, 116, 166, 120);
    m_radioGrpCategories->setFont(SansFont(11, true));
    SetHint(m_radioGrpCategories, tr("Displays current categories available in this game | "
                                     "Displays current categories available in this game"));
    SetHelpContext(m_radioGrpCategories, BoardHelpContext);
    connect(m_radioGrpCategories, &RadioGroup::itemClicked, this,
            [this](int index) { ReportErrors([this, index] { RadioGrpCategoriesClick(index); }); });

    auto *question = new QGroupBox(tr("Question"), m_background);
    question->setObjectName(QStringLiteral("grpBoxQuestion"));
    question->setGeometry(218, 115, 362, 78);
    question->setFont(SansFont(11, true));
    const QString questionHint = tr("Displays the current question of the selected category | "
                                    "Displays the current question of the selected category");
    SetHint(question, questionHint);
    m_dbText1 = addLabel(question, QStringLiteral("DBText1"), {8, 16, 339, 52}, SansFont(13));
    m_dbText1->setWordWrap(true);
    m_dbText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_dbText1->setContentsMargins(2, 4, 2, 0); // clear of the group's frame line
    SetHint(m_dbText1, questionHint);

    m_radioGrpAnswers = new RadioGroup(tr("Answer Choice"), m_background);
    m_radioGrpAnswers->setObjectName(QStringLiteral("RadioGrpAnswers"));
    m_radioGrpAnswers->setGeometry(218, 197, 362, 100);
    m_radioGrpAnswers->setFont(SansFont(11, true));
    m_radioGrpAnswers->setItems(blankAnswers());
    m_radioGrpAnswers->setEnabled(false);
    SetHint(m_radioGrpAnswers, tr("Displays the answer choices for the current question | "
                                  "Displays the answer choices for the current question"));
    SetHelpContext(m_radioGrpAnswers, BoardHelpContext);
    connect(m_radioGrpAnswers, &RadioGroup::itemClicked, this, &QuizBoard::RadioGrpAnswersClick);

    m_bitBtn1 = new QPushButton(tr("Continue...."), m_background);
    m_bitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    m_bitBtn1->setGeometry(446, 322, 75, 25);
    m_bitBtn1->setEnabled(false);
    SetHint(m_bitBtn1, tr("Click on this button once you've selected your answer | "
                          "Click on this button once you've selected your answer"));
    SetHelpContext(m_bitBtn1, BoardHelpContext);
    connect(m_bitBtn1, &QPushButton::clicked, this, [this] { ReportErrors([this] { Button1Click(); }); });
}

void QuizBoard::buildStatus()
{
    auto *group = new QGroupBox(tr("Game Status"), m_background);
    group->setObjectName(QStringLiteral("GrpBoxStatus"));
    group->setGeometry(13, 313, 363, 45);
    group->setFont(SansFont(11, true));
    const QString statusHint = tr("Displays status during game play | Displays status during game play");
    SetHint(group, statusHint);
    m_lblStatus = addLabel(group, QStringLiteral("lblStatus"), {4, 18, 353, 18}, SerifFont(13, false, true));
    m_lblStatus->setAlignment(Qt::AlignCenter);
    SetHint(m_lblStatus, statusHint);
    QPalette palette = m_lblStatus->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_lblStatus->setPalette(palette);
    setStatus(tr("Ready"));
}

void QuizBoard::setStatus(const QString &text)
{
    m_lblStatus->setText(text);
}

void QuizBoard::showPlayers()
{
    // Scores stand right-aligned against the group's inner edge, so a name
    // has its row up to its score, less a gap that keeps the two from
    // reading as one.
    constexpr int ScoresRight = 130;
    constexpr int NameGap = 7;
    const GameSession &session = m_context.session;
    for (int player = 1; player <= MaxPlayers; ++player) {
        QLabel *name = m_playerLabels.at(player - 1);
        QLabel *score = m_scoreLabels.at(player - 1);
        score->setText(ScoreText(session.score[player]));
        score->adjustSize();
        score->move(ScoresRight - score->width(), score->y());
        name->resize(score->x() - NameGap - name->x(), name->height());
        name->setText(session.playerName[player]);
    }
    m_lblCurrentPlayer->setText(session.playerName[session.currentPlayer]);
}

void QuizBoard::FormShow()
{
    m_frmScores->hide();
    if (m_context.hideSplash)
        m_context.hideSplash();
    enterChoosingCategory();
    m_context.gameType->exec();
    m_context.categories->exec();
    m_context.playerName->exec();
    BuildCategoryList();
    m_context.session.currentPlayer = 1;

    setStatus(tr("Generating category questions list..."));
    m_radioGrpAnswers->setItems(QStringList(4, QString()));
    DrawQuestionNumbers(m_context.session, m_radioGrpCategories->items(), m_table, m_context.random,
                        m_context.memory);
    setStatus(tr("Questions list completed"));
    clearQuestion();
    setStatus(tr("Choose a category"));

    showPlayers();
    for (int player = 2; player <= MaxPlayers; ++player) {
        const bool plays = player <= m_context.session.playerCount;
        m_playerLabels.at(player - 1)->setVisible(plays);
        m_scoreLabels.at(player - 1)->setVisible(plays);
    }
    m_frmScores->show();
    focusFirstCategory();
}

// The keyboard always has somewhere to go: the first category in play.
void QuizBoard::focusFirstCategory()
{
    if (m_radioGrpCategories->count() > 0)
        m_radioGrpCategories->button(0)->setFocus(Qt::OtherFocusReason);
}

// Whatever the board showed before, a game starts with a category to choose
// and nothing to answer: no answer selected, nothing to continue with.
void QuizBoard::enterChoosingCategory()
{
    m_questionShown = false;
    m_radioGrpCategories->setEnabled(true);
    m_radioGrpCategories->setItemIndex(-1);
    m_radioGrpAnswers->setItemIndex(-1);
    m_radioGrpAnswers->setEnabled(false);
    m_bitBtn1->setEnabled(false);
}

void QuizBoard::BuildCategoryList()
{
    m_radioGrpCategories->setEnabled(true);
    setStatus(tr("Creating category list..."));
    const QStringList captions = CategoryCaptions();
    for (int index = 0; index < int(captions.size()); ++index) {
        if (m_context.categoryItems.at(index)->isChecked())
            m_radioGrpCategories->appendItem(captions.at(index));
    }
    setStatus(tr("Choose a category"));
}

void QuizBoard::RadioGrpCategoriesClick(int index)
{
    m_table.close();
    m_radioGrpCategories->setEnabled(false);
    m_bitBtn1->setEnabled(false);
    const QString caption = m_radioGrpCategories->items().value(index);
    m_table.setTableName(CategoryTableName(caption));
    const QString picture = CategoryPictureName(caption);
    m_context.media.LoadPanelPicture(m_wallpaper1, picture,
                                     tr("The image %1 is missing !").arg(picture), BoardHelpContext);
    m_table.open();
    PresentQuestion();
}

void QuizBoard::PresentQuestion()
{
    GameSession &session = m_context.session;
    m_lblCurrentPlayer->setText(session.playerName[session.currentPlayer]);
    const int slot = m_radioGrpCategories->itemIndex();
    const CategorySlot &category = session.slots.at(slot);
    const QString number = category.questionNumbers.value(category.questionCursor - 1);
    m_table.goTo(number.toInt());
    if (number.isEmpty() || m_table.currentRecord() != number.toInt())
        throw StoreError(tr("Question %1 of %2 is missing.").arg(number, m_table.tableName()));

    // Read every field before showing any, so a broken record shows nothing.
    m_context.random.reseed();
    const std::array<int, 4> positions = AnswerPlacement(m_context.random.below(4));
    for (int entry = 0; entry < 4; ++entry)
        m_answerTexts.at(entry) = m_table.fieldText(positions.at(entry));
    m_correctAnswer = m_table.fieldText(1);
    m_dbText1->setText(m_table.questionText());
    for (int entry = 0; entry < 4; ++entry) {
        m_radioGrpAnswers->setItemText(entry, EscapeMnemonics(m_answerTexts.at(entry)));
        m_radioGrpAnswers->button(entry)->setAccessibleName(
            tr("Answer %1: %2").arg(entry + 1).arg(m_answerTexts.at(entry)));
    }
    m_radioGrpAnswers->setEnabled(true);
    m_radioGrpAnswers->button(0)->setFocus(Qt::OtherFocusReason);
    m_questionShown = true;
    rememberPresented(slot, number.toInt());
    setStatus(tr("Choose your answer to this question"));
}

// A question counts as asked once the players have seen it, so questions
// drawn for a game that was abandoned come again later.
void QuizBoard::rememberPresented(int slot, int record)
{
    if (m_context.memory == nullptr)
        return;
    CategorySlot &category = m_context.session.slots.at(slot);
    m_context.memory->markPresented(TableVersion::of(m_table), record, category.memoryStartsOver);
    category.memoryStartsOver = false;
}

void QuizBoard::RadioGrpAnswersClick(int)
{
    m_bitBtn1->setEnabled(true);
    // Arrow keys move on within the answers: Qt gives their button the focus
    // back after this.
    m_bitBtn1->setFocus(Qt::OtherFocusReason);
    setStatus(tr("Click continue button when ready"));
}

void QuizBoard::Button1Click()
{
    const int chosen = m_radioGrpAnswers->itemIndex();
    if (!m_questionShown || chosen < 0)
        return;
    m_bitBtn1->setEnabled(false);
    m_questionShown = false;
    judgeAnswer(m_answerTexts.at(chosen));
    advanceCategory(m_radioGrpCategories->itemIndex());
    if (m_radioGrpCategories->count() > 0) {
        clearForNextQuestion();
        focusFirstCategory();
    } else {
        endGame();
    }
}

void QuizBoard::judgeAnswer(const QString &chosen)
{
    const bool correct = IsCorrectAnswer(chosen, m_correctAnswer);
    const int player = m_context.session.currentPlayer;
    clearAnswerSign(); // the last answer's sign gives way to this one's
    if (correct) {
        m_context.media.PlayCue(Cue::Correct);
    } else {
        m_context.media.PlayCue(Cue::Wrong);
        ShowMessage(MessageKind::Information,
                    tr("Wrong Answer - the correct answer is:") + QStringLiteral("\r\n\r\n") + m_correctAnswer,
                    BoardHelpContext, window());
    }
    RecordAnswer(m_context.session, correct);
    showPlayers();
    showAnswerSign(player, correct);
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

void QuizBoard::advanceCategory(int slot)
{
    const SlotOutcome outcome = AdvanceOrRetire(m_context.session, slot, m_radioGrpCategories->count());
    m_radioGrpCategories->setEnabled(true);
    m_radioGrpAnswers->setItemIndex(-1);
    if (outcome == SlotOutcome::Retired) {
        m_radioGrpCategories->removeItem(slot);
        m_bitBtn1->setEnabled(false);
        m_radioGrpAnswers->setEnabled(false);
        m_radioGrpCategories->setItemIndex(-1);
        m_table.setTableName(QString());
    }
}

void QuizBoard::clearQuestion()
{
    m_radioGrpCategories->setItemIndex(-1);
    m_dbText1->clear();
    m_radioGrpAnswers->setEnabled(false);
    m_radioGrpAnswers->setItems(blankAnswers());
    for (int entry = 0; entry < m_radioGrpAnswers->count(); ++entry)
        m_radioGrpAnswers->button(entry)->setAccessibleName(tr("Answer %1").arg(entry + 1));
}

void QuizBoard::clearForNextQuestion()
{
    m_context.media.LoadPanelPicture(m_wallpaper1, QStringLiteral("leaves.bmp"), leavesWarning(), BoardHelpContext);
    clearQuestion();
    setStatus(tr("Choose a category for next question"));
}

void QuizBoard::endGame()
{
    m_context.media.PlayCue(Cue::Finish);
    clearQuestion();
    m_context.media.LoadPanelPicture(m_wallpaper1, QStringLiteral("success.bmp"),
                                     tr("The image success.bmp is missing !"), BoardHelpContext);
    m_context.stats->FillGameStatistics(m_context.session);
    setStatus(tr("Start a new game or exit Askwright"));
    QPalette palette = m_lblStatus->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_lblStatus->setPalette(palette);
    m_context.stats->exec();
}

void QuizBoard::NewGame()
{
    m_answerSignTimer->stop();
    clearAnswerSign();
    m_context.stats->hideStatistics();
    QPalette palette = m_lblStatus->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    m_lblStatus->setPalette(palette);
    m_context.media.LoadPanelPicture(m_wallpaper1, QStringLiteral("Leaves.bmp"), leavesWarning(), NoHelpContext);
    ResetGameSession(m_context.session);
    showPlayers();
    m_lblCurrentPlayer->setText(PlayerLabel(1)); // until the new game's first player is known
    m_table.close();
    m_context.categories->untickAll();
    for (QAction *item : m_context.categoryItems)
        item->setChecked(false);
    while (m_radioGrpCategories->count() > 0)
        m_radioGrpCategories->removeItem(m_radioGrpCategories->count() - 1);
    FormShow();
}
