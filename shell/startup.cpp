// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup.h"

#include "aboutbox.h"
#include "errorreport.h"
#include "gametypedialog.h"
#include "help.h"
#include "mainform.h"
#include "media.h"
#include "messagebox.h"
#include "playernamedialog.h"
#include "questiontable.h"
#include "quizboard.h"
#include "splashscreen.h"
#include "statsform.h"
#include "tablecheck.h"

#include <QApplication>

namespace {
constexpr int TableCheckHelpContext = 19;
} // namespace

AskwrightGame::AskwrightGame(const QDir &folder, CuePlayer &cuePlayer, QuizRandom::Clock clock)
    : m_folder(folder)
    , m_random(std::move(clock))
    , m_media(std::make_unique<Media>(folder, cuePlayer))
    , m_help(std::make_unique<HelpService>(folder))
    , m_helpKeys(std::make_unique<HelpKeyFilter>(*m_help))
{
}

AskwrightGame::~AskwrightGame()
{
    if (qApp)
        qApp->removeEventFilter(m_helpKeys.get());
}

bool AskwrightGame::start()
{
    qApp->installEventFilter(m_helpKeys.get());
    m_mainForm = std::make_unique<TMainForm>(*m_media, *m_help);
    m_splash = std::make_unique<TfrmSplashScreen>();
    m_splash->showNow();
    m_media->PlayCue(Cue::Intro);
    if (!checkTables()) {
        ShowMessage(MessageKind::Warning,
                    QApplication::translate("Startup", "An error has occured while trying to initialize\r\n"
                                                       "databases. Application will now be aborted !"),
                    TableCheckHelpContext, m_splash.get());
        return false;
    }
    createGameWindows();
    return true;
}

bool AskwrightGame::checkTables()
{
    QuestionTable table(m_folder);
    const TableCheckResult result = CheckQuestionTables(table);
    m_checkedTables = result.tried;
    return result.passed;
}

void AskwrightGame::createGameWindows()
{
    TMainForm *main = m_mainForm.get();
    auto *gameType = new TfrmGameType(m_session, main);
    auto *categories = new TfrmCategories(m_session, main->categoryItems(), m_folder, main);
    auto *playerName = new TfrmPlayerName(m_session, main);
    auto *stats = new TfrmStats(main);
    auto *about = new TfrmAboutBox(*m_media, main);
    main->setAboutBox(about);
    const BoardContext context{m_session,  *m_media,   m_random, m_folder,
                               gameType,   categories, playerName, stats,
                               main->categoryItems(), [this] { m_splash->hide(); }};
    m_board = new TfrmQuiz(context, main);
    main->setBoard(m_board);
    ReportErrors([this] { m_board->FormShow(); });
}
