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
constexpr int FileMenuHelp = 3, HelpMenuHelp = 4, NewGameHelp = 5, ExitHelp = 7, ContentsHelp = 8, AboutHelp = 9,
              SoundHelp = 14;

QAction *makeAction(QObject *parent, const QString &name, const QString &caption, const QKeySequence &shortcut,
                    int helpContext, const QString &hint)
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    SetHelpContext(action, helpContext);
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
    FormCreate();
}

void MainWindow::FormCreate()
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
    m_fileNewItem = makeAction(this, QStringLiteral("FileNewItem"), tr("&New Game"), Qt::CTRL | Qt::Key_N,
                               NewGameHelp, tr("Start a new game of Askwright"));
    m_sound1 = makeAction(this, QStringLiteral("Sound1"), tr("&Sound"), Qt::CTRL | Qt::Key_S, SoundHelp, QString());
    m_sound1->setCheckable(true);
    m_sound1->setChecked(true);
    m_fileExitItem = makeAction(this, QStringLiteral("FileExitItem"), tr("E&xit"), Qt::CTRL | Qt::Key_X, ExitHelp,
                                tr("Exit Askwright"));
    m_helpContentsItem = makeAction(this, QStringLiteral("HelpContentsItem"), tr("&Contents"), Qt::Key_F1,
                                    ContentsHelp, tr("Display the help contents screen"));
    m_helpAboutItem = makeAction(this, QStringLiteral("HelpAboutItem"), tr("&About"), QKeySequence(), AboutHelp,
                                 tr("Show program information"));

    connect(m_fileNewItem, &QAction::triggered, this, &MainWindow::FileNew);
    connect(m_sound1, &QAction::toggled, this, &MainWindow::Sound1Click);
    connect(m_fileExitItem, &QAction::triggered, this, &MainWindow::FileExitItemClick);
    connect(m_helpContentsItem, &QAction::triggered, this, &MainWindow::HelpContents);
    connect(m_helpAboutItem, &QAction::triggered, this, &MainWindow::HelpAbout);
}

void MainWindow::createMenus()
{
    QMenu *fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    SetHelpContext(fileMenu, FileMenuHelp);
    fileMenu->addAction(m_fileNewItem);
    fileMenu->addAction(m_sound1);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("N4"));
    fileMenu->addAction(m_fileExitItem);

    QMenu *categories = menuBar()->addMenu(tr("Categories"));
    categories->setObjectName(QStringLiteral("Categories1"));
    SetHint(categories->menuAction(), tr("Displays which categories were chosen for this game"));
    categories->menuAction()->setVisible(false);
    const QList<Category> all = AllCategories();
    for (int index = 0; index < int(m_categoryItems.size()); ++index) {
        QAction *item = categories->addAction(CategoryCaption(all.at(index)));
        item->setObjectName(CategoryStem(all.at(index)) + QLatin1Char('1'));
        item->setCheckable(true);
        item->setEnabled(false);
        m_categoryItems.at(index) = item;
    }

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("HelpMenu"));
    SetHelpContext(helpMenu, HelpMenuHelp);
    helpMenu->addAction(m_helpContentsItem);
    helpMenu->addAction(m_helpAboutItem);
}

QToolButton *MainWindow::addSpeedButton(int index, const QString &picture, const QString &hint,
                                       bool hasDisabledPicture)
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
    return button;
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

    connect(addSpeedButton(0, QStringLiteral("new-game"), tr("Start New Game | Start New Game"), false),
            &QToolButton::clicked, this, &MainWindow::FileNew);
    connect(addSpeedButton(1, QStringLiteral("help"), tr("Help Contents | Help Contents"), true),
            &QToolButton::clicked, this, &MainWindow::HelpContents);
    connect(addSpeedButton(2, QStringLiteral("about"), tr("About Askwright |  About Askwright"), true),
            &QToolButton::clicked, this, &MainWindow::HelpAbout);
    connect(addSpeedButton(3, QStringLiteral("exit"), tr("Exit Askwright | Exit Askwright"), true),
            &QToolButton::clicked, this, &MainWindow::FileExitItemClick);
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
        ShowHint(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void MainWindow::ShowHint(const QString &hint)
{
    m_statusLine->showMessage(hint);
}

void MainWindow::FileNew()
{
    if (!m_board)
        return;
    if (!ShowMessage(MessageKind::Confirmation, tr("Are you sure you wish\r\nto start a new game?"), NewGameHelp,
                     this))
        return;
    Q_EMIT newGameRequested();
}

void MainWindow::showChosenCategories(const QList<Category> &categories)
{
    const QList<Category> all = AllCategories();
    for (int index = 0; index < int(m_categoryItems.size()); ++index)
        m_categoryItems.at(index)->setChecked(categories.contains(all.at(index)));
}

void MainWindow::clearChosenCategories()
{
    for (QAction *item : m_categoryItems)
        item->setChecked(false);
}

void MainWindow::Sound1Click(bool checked)
{
    m_media.setSoundOn(checked);
}

void MainWindow::FileExitItemClick()
{
    if (ShowMessage(MessageKind::Confirmation, tr("Are you sure you wish\r\nto quit Askwright?"), ExitHelp, this))
        Q_EMIT exitRequested();
}

void MainWindow::HelpContents()
{
    m_help.showContents();
}

void MainWindow::HelpAbout()
{
    if (m_about)
        m_about->exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT exitRequested();
}
