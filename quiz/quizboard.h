// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gamesession.h"

#include <QWidget>

#include <array>

class Media;
class QuizGame;
class RadioGroup;
class StatisticsWindow;
class Wallpaper;
struct Question;
struct Verdict;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

// The quiz board on which every game is played: it lists the categories in
// play, shows the players and scores, shows the question the game presents
// for the chosen category with its answers, and the game's verdict on the
// answer. The game itself is a QuizGame; the board forwards the players'
// choices to it.
class QuizBoard : public QWidget
{
    Q_OBJECT

public:
    QuizBoard(Media &media, StatisticsWindow &statistics, QWidget *parent = nullptr);

    // While the set-up dialogs are open: no scores, nothing to answer.
    void prepareForSetup();
    // Plays `game`, which outlives it on the board: draws its questions and
    // lists its categories. A table that cannot be read raises StoreError.
    void startGame(QuizGame &game);
    // New Game, once confirmed: the last game leaves the board.
    void clearGame();

    Wallpaper *categoryPicture() const { return m_categoryPicture; }

private:
    void buildBackground();
    void buildScores();
    void buildQuestionArea();
    void buildStatus();
    void createKeys();
    void describeForScreenReaders();

    void listCategories();
    void categoryChosen(int place);
    void showQuestion(const Question &question);
    void answerChosen();
    void continueClicked();

    void showVerdict(const Verdict &verdict);
    void moveOn(const Verdict &verdict, int place);
    void clearForNextQuestion();
    void endGame();
    void enterChoosingCategory();
    void clearQuestion();
    void showPlayers(const PerPlayer<QString> &names, const PerPlayer<int> &scores);
    void showGamePlayers();
    void setStatus(const QString &text);
    void setStatusColour(const QColor &colour);
    void focusFirstCategory();
    void pickAnswerByKey(int entry);
    void showAnswerSign(int player, bool correct);
    void clearAnswerSign();

    Media &m_media;
    StatisticsWindow &m_statistics;
    QuizGame *m_game = nullptr;
    bool m_questionShown = false;

    Wallpaper *m_background = nullptr;
    Wallpaper *m_categoryPicture = nullptr;
    QGroupBox *m_scoresGroup = nullptr;
    std::array<QLabel *, 4> m_playerLabels{};
    std::array<QLabel *, 4> m_scoreLabels{};
    RadioGroup *m_categoryChoice = nullptr;
    QLabel *m_questionLabel = nullptr;
    RadioGroup *m_answerChoice = nullptr;
    QPushButton *m_continueButton = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_currentPlayerLabel = nullptr;
    QTimer *m_answerSignTimer = nullptr;
};
