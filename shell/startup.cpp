// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "aboutbox.h"
#include "askedmemory.h"
#include "categoriesdialog.h"
#include "errorreport.h"
#include "gametypedialog.h"
#include "help.h"
#include "mainwindow.h"
#include "media.h"
#include "messagebox.h"
#include "newgameflow.h"
#include "playernamedialog.h"
#include "quizboard.h"
#include "splashscreen.h"
#include "statsform.h"
#include "tablecheck.h"

#include <QApplication>

PlayerFiles PlayerFiles::standard(const QString &questionsFolder)
{
    return {questionsFolder, TableLocations::userQuestionFolder(), AskedMemory::defaultFile()};
}

AskwrightGame::AskwrightGame(const QDir &folder, CuePlayer &cuePlayer, QuizRandom::Clock clock,
                             const PlayerFiles &playerFiles, const QString &language)
    : m_folder(folder)
    , m_store(TableLocations(folder))
    , m_memory(std::make_unique<AskedMemory>(playerFiles.memoryFile))
    , m_random(std::move(clock))
    , m_media(std::make_unique<Media>(folder, cuePlayer))
    , m_help(std::make_unique<HelpService>(folder, language))
    , m_helpKeys(std::make_unique<HelpKeyFilter>(*m_help))
{
    m_store.locations().setLanguage(language);
    m_media->setLanguage(language);
    if (!playerFiles.questionsFolder.isEmpty())
        m_store.locations().addFolder(QDir(playerFiles.questionsFolder), TableOrigin::QuestionsOption);
    if (!playerFiles.userQuestionFolder.isEmpty())
        m_store.locations().addFolder(QDir(playerFiles.userQuestionFolder), TableOrigin::User);
}

AskwrightGame::~AskwrightGame()
{
    if (qApp)
        qApp->removeEventFilter(m_helpKeys.get());
}

bool AskwrightGame::start()
{
    qApp->installEventFilter(m_helpKeys.get());
    m_mainForm = std::make_unique<MainWindow>(*m_media, *m_help);
    m_splash = std::make_unique<SplashScreen>();
    m_splash->showNow();
    m_media->PlayCue(Cue::Intro);
    refuseUnplayableTables();
    if (!checkTables()) {
        ShowMessage(MessageKind::Warning,
                    QApplication::translate("Startup", "An error has occured while trying to initialize\r\n"
                                                       "databases. Application will now be aborted !"),
                    HelpTopic::TableCheck, m_splash.get());
        return false;
    }
    createGameWindows();
    return true;
}

// A player's own table must never lock the players out of the game: one
// that cannot be played is named, and the game's own takes its place.
void AskwrightGame::refuseUnplayableTables()
{
    for (const RefusedTable &refused : RefuseUnplayableTables(m_store.locations())) {
        ShowMessage(MessageKind::Warning,
                    QApplication::translate("Startup", "The question table %1 cannot be used:\r\n%2\r\n\r\n"
                                                       "The game's own questions are played in its place.")
                        .arg(QDir::toNativeSeparators(refused.path), refused.reason),
                    HelpTopic::TableCheck, m_splash.get());
    }
}

bool AskwrightGame::checkTables()
{
    const TableCheckResult result = CheckQuestionTables(m_store.table());
    m_checkedTables = result.tried;
    return result.passed;
}

void AskwrightGame::createGameWindows()
{
    MainWindow *main = m_mainForm.get();
    // Before the windows that take their icon from the main window.
    main->setGameIcon();
    auto *gameType = new GameTypeDialog(main);
    auto *categories = new CategoriesDialog(m_store, main);
    auto *playerName = new PlayerNameDialog(main);
    auto *stats = new StatisticsWindow(main);
    auto *about = new AboutBox(*m_media, main);
    main->setAboutBox(about);
    m_board = new QuizBoard(*m_media, *stats, main);
    main->setBoard(m_board);
    m_flow = std::make_unique<NewGameFlow>(*m_board, SetupDialogs{*gameType, *categories, *playerName}, *main, m_store,
                                           m_random, m_memory.get());
    QObject::connect(main, &MainWindow::newGameRequested, main,
                     [this] { ReportErrors([this] { m_flow->startNewGame(); }); });
    ReportErrors([this] { m_flow->startFirstGame([this] { m_splash->hide(); }); });
}

QuizGame *AskwrightGame::quizGame() const
{
    return m_flow ? m_flow->game() : nullptr;
}
