// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "categoriesdialog.h"
#include "questiontable.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class AskedMemory;
struct GameSession;
class Media;
class QuizRandom;
class GameTypeDialog;
class PlayerNameDialog;
class StatisticsWindow;
class RadioGroup;
class Wallpaper;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The windows and services the board works with. All outlive the board.
struct BoardContext
{
    GameSession &session;
    Media &media;
    QuizRandom &random;
    TableLocations tables;
    AskedMemory *memory; // null: no memory of asked questions
    GameTypeDialog *gameType;
    CategoriesDialog *categories;
    PlayerNameDialog *playerName;
    StatisticsWindow *stats;
    CategoriesDialog::CategoryItems categoryItems;
    std::function<void()> hideSplash;
};

// The quiz board on which every game is played: it sets up each game, lists
// the categories in play, shows the players and scores, presents the chosen
// category's next question with shuffled answers and judges the answer.
class QuizBoard : public QWidget
{
    Q_OBJECT

public:
    explicit QuizBoard(const BoardContext &context, QWidget *parent = nullptr);

    // The start of a game: the three set-up dialogs, the category list and
    // the draw of the questions.
    void FormShow();
    // New Game after the players confirmed it: resets the board, the session
    // and the set-up, then starts a game.
    void NewGame();

    Wallpaper *categoryPicture() const { return m_wallpaper1; }

private:
    void buildBackground();
    void buildScores();
    void buildQuestionArea();
    void buildStatus();
    void createKeys();
    void describeForScreenReaders();

    void BuildCategoryList();
    void RadioGrpCategoriesClick(int index);
    void PresentQuestion();
    void rememberPresented(int slot, int record);
    void RadioGrpAnswersClick(int index);
    void Button1Click();

    void judgeAnswer(const QString &chosen);
    void advanceCategory(int slot);
    void clearForNextQuestion();
    void endGame();
    void enterChoosingCategory();
    void clearQuestion();
    void showPlayers();
    void setStatus(const QString &text);
    void focusFirstCategory();
    void pickAnswerByKey(int entry);
    void showAnswerSign(int player, bool correct);
    void clearAnswerSign();

    BoardContext m_context;
    QuestionTable m_table;
    bool m_questionShown = false;
    std::array<QString, 4> m_answerTexts; // the answers as stored, by entry
    QString m_correctAnswer;

    Wallpaper *m_background = nullptr;
    Wallpaper *m_wallpaper1 = nullptr;
    QGroupBox *m_frmScores = nullptr;
    std::array<QLabel *, 4> m_playerLabels{};
    std::array<QLabel *, 4> m_scoreLabels{};
    RadioGroup *m_radioGrpCategories = nullptr;
    QLabel *m_dbText1 = nullptr;
    RadioGroup *m_radioGrpAnswers = nullptr;
    QPushButton *m_bitBtn1 = nullptr;
    QLabel *m_lblStatus = nullptr;
    QLabel *m_lblCurrentPlayer = nullptr;
    QTimer *m_answerSignTimer = nullptr;
};
