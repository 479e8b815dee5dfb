// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow.h"

#include "aboutbox.h"
#include "bevelpanel.h"
#include "help.h"
#include "look.h"
#include "media.h"
#include "messagebox.h"
#include "quizboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QAction *makeAction(QObject *parent, const QString &name, const QString &caption, const QKeySequence &shortcut,
                    HelpTopic helpTopic, const QString &hint)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    SetHelpContext(action, helpTopic);
    if (!hint.isEmpty())
        SetHint(action, hint);
    return action;
}
} // namespace

MainWindow::MainWindow(Media &media, HelpService &help, QWidget *parent)
    : QMainWindow(parent)
    , m_media(media)
    , m_help(help)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ProgramTitle());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(SansFont(11));
    createActions();
    createMenus();
    createSpeedBar();
    createStatusLine();
    placeOnScreen();
}

// A fixed size, in the middle of the screen.
void MainWindow::placeOnScreen()
{
    setFixedSize(640, 480);
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::setGameIcon()
{
    setWindowIcon(QIcon(ImagePath(QStringLiteral("askwright-256.png"))));
}

void MainWindow::createActions()
{
    m_newGameAction = makeAction(this, QStringLiteral("FileNewItem"), tr("&New Game"), Qt::CTRL | Qt::Key_N,
                                 HelpTopic::NewGame, tr("Start a new game of Askwright"));
    m_soundAction = makeAction(this, QStringLiteral("Sound1"), tr("&Sound"), Qt::CTRL | Qt::Key_S, HelpTopic::SoundAndAboutBox,
                               QString());
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(true);
    m_exitAction = makeAction(this, QStringLiteral("FileExitItem"), tr("E&xit"), Qt::CTRL | Qt::Key_X, HelpTopic::Exit,
                              tr("Exit Askwright"));
    m_helpContentsAction = makeAction(this, QStringLiteral("HelpContentsItem"), tr("&Contents"), Qt::Key_F1,
                                      HelpTopic::Contents, tr("Display the help contents screen"));
    m_aboutAction = makeAction(this, QStringLiteral("HelpAboutItem"), tr("&About"), QKeySequence(), HelpTopic::About,
                               tr("Show program information"));

    connect(m_newGameAction, &QAction::triggered, this, &MainWindow::newGameTriggered);
    connect(m_soundAction, &QAction::toggled, this, &MainWindow::soundToggled);
    connect(m_exitAction, &QAction::triggered, this, &MainWindow::exitTriggered);
    connect(m_helpContentsAction, &QAction::triggered, this, &MainWindow::helpContentsTriggered);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::aboutTriggered);
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    SetHelpContext(fileMenu, HelpTopic::FileMenu);
    fileMenu->addAction(m_newGameAction);
    fileMenu->addAction(m_soundAction);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N4"));
    fileMenu->addAction(m_exitAction);

    QMenu *categories = menuBar()->addMenu(tr("Categories"));
    categories->setObjectName(QStringLiteral("Categories1"));
    SetHint(categories->menuAction(), tr("Displays which categories were chosen for this game"));
    categories->menuAction()->setVisible(false);
    const QList<Category> all = AllCategories();
    for (int index = 0; index < int(m_categoryActions.size()); ++index) {
        QAction *item = categories->addAction(CategoryCaption(all.at(index)));
        item->setObjectName(CategoryStem(all.at(index)) + QLatin1Char('1'));
        item->setCheckable(true);
        item->setEnabled(false);
        m_categoryActions.at(index) = item;
    }

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    SetHelpContext(helpMenu, HelpTopic::HelpMenu);
    helpMenu->addAction(m_helpContentsAction);
    helpMenu->addAction(m_aboutAction);
}

// A speed button triggers its command's action, as the menu item does, but
// keeps a picture and a hint of its own: the action's tip is the menu's.
void MainWindow::addSpeedButton(int index, const QString &picture, const QString &hint, bool hasDisabledPicture,
                                QAction *action)
{
    QIcon icon(ImagePath(picture + QStringLiteral(".png")));
    if (hasDisabledPicture)
        icon.addFile(ImagePath(picture + QStringLiteral("-disabled.png")), QSize(), QIcon::Disabled);
    auto *button = new QToolButton(m_speedBar);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(index + 1));
    button->setGeometry(8 + 24 * index, 4, 25, 25);
    button->setIcon(icon);
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    SetHint(button, hint);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
}

void MainWindow::createSpeedBar()
{
    m_client = new QWidget(this);
    auto *layout = new QVBoxLayout(m_client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *speedBar = new BevelPanel(m_client);
    speedBar->setObjectName(QStringLiteral("SpeedBar"));
    speedBar->setFixedHeight(33);
    m_speedBar = speedBar;
    layout->addWidget(speedBar);
    setCentralWidget(m_client);

    addSpeedButton(0, QStringLiteral("new-game"), tr("Start New Game | Start New Game"), false, m_newGameAction);
    addSpeedButton(1, QStringLiteral("help"), tr("Help Contents | Help Contents"), true, m_helpContentsAction);
    addSpeedButton(2, QStringLiteral("about"), tr("About Askwright |  About Askwright"), true, m_aboutAction);
    addSpeedButton(3, QStringLiteral("exit"), tr("Exit Askwright | Exit Askwright"), true, m_exitAction);
}

void MainWindow::createStatusLine()
{
    m_statusLine = new QStatusBar(this);
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setSizeGripEnabled(false);
    m_statusLine->setFixedHeight(23);
    m_statusLine->setFont(SansFont(11));
    setStatusBar(m_statusLine);
    m_statusLine->showMessage(ProgramTitle() + QStringLiteral("      ") + RightsNotice());
}

void MainWindow::setBoard(QuizBoard *board)
{
    m_board = board;
    m_client->layout()->addWidget(board);
}

void MainWindow::setAboutBox(AboutBox *about)
{
    m_about = about;
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        showHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::showHint(const QString &hint)
{
    m_statusLine->showMessage(hint);
}

void MainWindow::newGameTriggered()
{
    if (!m_board)
        return;
    if (!ShowMessage(MessageKind::Confirmation, tr("Are you sure you wish\r\nto start a new game?"), HelpTopic::NewGame,
                     this))
        return;
    Q_EMIT newGameRequested();
}

void MainWindow::showChosenCategories(const QList<Category> &categories)
{
    const QList<Category> all = AllCategories();
    for (int index = 0; index < int(m_categoryActions.size()); ++index)
        m_categoryActions.at(index)->setChecked(categories.contains(all.at(index)));
}

void MainWindow::clearChosenCategories()
{
    for (QAction *item : m_categoryActions)
        item->setChecked(false);
}

void MainWindow::soundToggled(bool on)
{
    m_media.setSoundOn(on);
}

void MainWindow::exitTriggered()
{
    if (ShowMessage(MessageKind::Confirmation, tr("Are you sure you wish\r\nto quit Askwright?"), HelpTopic::Exit, this))
        Q_EMIT exitRequested();
}

void MainWindow::helpContentsTriggered()
{
    m_help.showContents();
}

void MainWindow::aboutTriggered()
{
    if (m_about)
        m_about->exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT exitRequested();
}
