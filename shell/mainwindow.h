// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "category.h"

#include <QMainWindow>

#include <array>

class HelpService;
class Media;
class AboutBox;
class QuizBoard;
class QStatusBar;
class QToolButton;

// The frame of the game: menu, speed bar, status line, and the quiz board
// filling the rest. Carries the commands New Game, Sound, Exit, Help
// Contents and About, each one QAction that its menu item and its speed
// button (where it has one) both trigger.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow(Media &media, HelpService &help, QWidget *parent = nullptr);

    // Gives this window, and the dialogs that belong to it, the game's icon.
    // Not done on construction: QIcon decodes the large picture at once, and
    // that would hold up the splash screen, while no window shows the icon
    // before the first dialog.
    void setGameIcon();
    void setBoard(QuizBoard *board);
    void setAboutBox(AboutBox *about);
    // The hidden "Categories" menu's items: their check marks show outside
    // tools the categories of the current game.
    void showChosenCategories(const QList<Category> &categories);
    void clearChosenCategories();

Q_SIGNALS:
    // The players confirmed New Game.
    void newGameRequested();
    // The players asked to end the game (Exit confirmed, or the window closed).
    void exitRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void placeOnScreen();
    void createActions();
    void createMenus();
    void createSpeedBar();
    void createStatusLine();
    void addSpeedButton(int index, const QString &picture, const QString &hint, bool hasDisabledPicture,
                        QAction *action);

    void newGameTriggered();
    void soundToggled(bool on);
    void exitTriggered();
    void helpContentsTriggered();
    void aboutTriggered();
    void showHint(const QString &hint);

    Media &m_media;
    HelpService &m_help;
    QuizBoard *m_board = nullptr;
    AboutBox *m_about = nullptr;
    QWidget *m_client = nullptr;
    QWidget *m_speedBar = nullptr;
    QStatusBar *m_statusLine = nullptr;
    QAction *m_newGameAction = nullptr;
    QAction *m_soundAction = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_helpContentsAction = nullptr;
    QAction *m_aboutAction = nullptr;
    std::array<QAction *, 7> m_categoryActions{};
};
