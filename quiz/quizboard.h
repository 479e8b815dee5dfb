// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class Media;
class QuizGame;
class ScoreRows;
class StatisticsWindow;
struct Question;
struct Verdict;

namespace Ui {
class QuizBoard;
}

// The quiz board on which every game is played: it lists the categories in
// play, shows the players and scores, shows the question the game presents
// for the chosen category with its answers, and the game's verdict on the
// answer. The game itself is a QuizGame; the board forwards the players'
// choices to it. Its controls are laid out in quizboard.ui.
class QuizBoard : public QWidget
{
    Q_OBJECT

public:
    QuizBoard(Media &media, StatisticsWindow &statistics, QWidget *parent = nullptr);
    ~QuizBoard() override;

    // While the set-up dialogs are open: no scores, nothing to answer.
    void prepareForSetup();
    // Plays `game`, which outlives it on the board: draws its questions and
    // lists its categories. A table that cannot be read raises StoreError.
    void startGame(QuizGame &game);
    // New Game, once confirmed: the last game leaves the board.
    void clearGame();

private:
    void setUpLooks();
    void placeAnswersInTabOrder();
    void createKeys();
    void pickAnswerByKey(int entry);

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
    void showGamePlayers();
    void setStatus(const QString &text);
    void setStatusColour(const QColor &colour);
    void focusFirstCategory();

    Media &m_media;
    StatisticsWindow &m_statistics;
    QuizGame *m_game = nullptr;
    bool m_questionShown = false;

    // The form names each control by its role (continueButton) and sets its
    // object name to the one tests and outside tools know it by ("BitBtn1"):
    // an edit of the form keeps the two apart.
    std::unique_ptr<Ui::QuizBoard> m_ui;
    std::unique_ptr<ScoreRows> m_scoreRows;
};
