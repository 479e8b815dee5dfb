// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language.h"
#include "questionstore.h"
#include "quizrandom.h"

#include <QDir>

#include <memory>

class AskedMemory;
class CuePlayer;
class HelpKeyFilter;
class HelpService;
class Media;
class MainWindow;
class NewGameFlow;
class QuizBoard;
class QuizGame;
class SplashScreen;

// The player's own files beside the game's: question tables that replace
// the game's own, and the memory of the questions asked. An empty path means
// the game does without (as tests do, unless they test these).
struct PlayerFiles
{
    QString questionsFolder; // named on the command line, looked in first
    QString userQuestionFolder;
    QString memoryFile;

    // The user's standard places, and `questionsFolder` when one was named.
    static PlayerFiles standard(const QString &questionsFolder = QString());
};

// The whole game: every window, created once in a fixed order, and the
// services they share. The folder holds the tables, cues, pictures and help.
class AskwrightGame
{
public:
    // The game speaks `language`: its own tables, its help and its pictures
    // with words on them come from that language's folder where it has them.
    AskwrightGame(const QDir &folder, CuePlayer &cuePlayer, QuizRandom::Clock clock = QuizRandom::systemClock(),
                  const PlayerFiles &playerFiles = {}, const QString &language = EnglishLanguage);
    ~AskwrightGame();

    // Shows the splash screen, plays the intro cue and checks the question
    // tables; a player's table that cannot be played is named in a warning
    // and the game's own serves its category. When one cannot be opened, shows the one warning and returns
    // false; otherwise creates the remaining windows and sets up the first
    // game, and returns true.
    bool start();

    MainWindow *mainForm() const { return m_mainForm.get(); }
    SplashScreen *splashScreen() const { return m_splash.get(); }
    QuizBoard *board() const { return m_board; }
    Media &media() const { return *m_media; }
    HelpService &help() const { return *m_help; }
    // The game in play, once the first game's set-up is done.
    QuizGame *quizGame() const;
    const QStringList &checkedTables() const { return m_checkedTables; }

private:
    void refuseUnplayableTables();
    bool checkTables();
    void createGameWindows();

    QDir m_folder;
    QuestionStore m_store;
    std::unique_ptr<AskedMemory> m_memory;
    QuizRandom m_random;
    std::unique_ptr<Media> m_media;
    std::unique_ptr<HelpService> m_help;
    std::unique_ptr<HelpKeyFilter> m_helpKeys;
    std::unique_ptr<MainWindow> m_mainForm;
    std::unique_ptr<SplashScreen> m_splash;
    QStringList m_checkedTables;
    std::unique_ptr<NewGameFlow> m_flow;
    // Windows below live as children of the main window (dialogs as its
    // dependent windows), so they go with it.
    QuizBoard *m_board = nullptr;
};
