// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a player uses it: menus and shortcuts, the
// sound switch, Exit, the status line hints and F1.

#include "fixtures.h"
#include "help.h"
#include "mainwindow.h"
#include "media.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "startup.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

class MainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void windowAndMenu_data();
    void windowAndMenu();
    void categoriesMenuRecordsTheChoice();
    void soundShortcutToggles();
    void exitAsksFirst_data();
    void exitAsksFirst();
    void closingEndsAtOnce();
    void statusLineFollowsHints();
    void speedButtonsTriggerTheMenuCommands_data();
    void speedButtonsTriggerTheMenuCommands();
    void helpKeyRouting();
    void closingHelpGivesTheFocusBack_data();
    void closingHelpGivesTheFocusBack();

private:
    QAction *action(const QString &name) const { return m_main->findChild<QAction *>(name); }
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    GameFolder m_folder;
    RecordingCuePlayer m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    MainWindow *m_main = nullptr;
};

void MainWindowTest::initTestCase()
{
    m_game = std::make_unique<AskwrightGame>(m_folder.dir(), m_cues);
    ModalDriver driver;
    SetupAnswers setup;
    setup.categories = {0, 2, 4, 5, 6};
    AddSetupSteps(driver, setup);
    QVERIFY(m_game->start());
    m_main = m_game->mainForm();
    m_main->show();
    QApplication::setActiveWindow(m_main);
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void MainWindowTest::cleanup()
{
    ModalDriver::closeLeftovers();
    if (QWidget *help = m_game->help().window())
        help->close();
    QApplication::setActiveWindow(m_main);
}

void MainWindowTest::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_main;
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void MainWindowTest::windowAndMenu_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("helpContext");
    QTest::addColumn<QString>("statusTip");
    QTest::newRow("new game") << "FileNewItem" << "&New Game" << QKeySequence("Ctrl+N") << 5
                              << "Start a new game of Askwright";
    QTest::newRow("sound") << "Sound1" << "&Sound" << QKeySequence("Ctrl+S") << 14 << "";
    QTest::newRow("exit") << "FileExitItem" << "E&xit" << QKeySequence("Ctrl+X") << 7 << "Exit Askwright";
    QTest::newRow("contents") << "HelpContentsItem" << "&Contents" << QKeySequence("F1") << 8
                              << "Display the help contents screen";
    QTest::newRow("about") << "HelpAboutItem" << "&About" << QKeySequence() << 9 << "Show program information";
}

void MainWindowTest::windowAndMenu()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, helpContext);
    QFETCH(QString, statusTip);
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Askwright v1.1"));
    QCOMPARE(m_main->size(), QSize(640, 480));
    QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
    QVERIFY(!(m_main->windowFlags() & Qt::WindowMaximizeButtonHint));
    QAction *item = action(name);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(int(HelpContextOf(item)), helpContext);
    QCOMPARE(item->statusTip(), statusTip);
}

void MainWindowTest::categoriesMenuRecordsTheChoice()
{
    auto *categories = m_main->findChild<QMenu *>(QStringLiteral("Categories1"));
    QVERIFY(!categories->menuAction()->isVisible());
    QStringList checked;
    for (QAction *item : categories->actions()) {
        QVERIFY(!item->isEnabled());
        if (item->isChecked())
            checked.append(item->objectName());
    }
    QCOMPARE(checked, (QStringList{"ArtsLiterature1", "Geography1", "Music1", "Science1", "Sports1"}));
    QCOMPARE(categories->actions().first()->text(), QStringLiteral("Arts && Literature"));
}

void MainWindowTest::soundShortcutToggles()
{
    QAction *sound = action(QStringLiteral("Sound1"));
    QVERIFY(sound->isChecked());
    pressKey(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!sound->isChecked());
    QVERIFY(!m_game->media().soundOn());
    m_cues.played.clear();
    m_game->media().PlayCue(Cue::Correct);
    QVERIFY(m_cues.played.isEmpty());
    pressKey(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(sound->isChecked());
    QVERIFY(m_game->media().soundOn());
}

void MainWindowTest::exitAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("exits");
    QTest::newRow("no") << "&No" << 0;
    QTest::newRow("yes") << "&Yes" << 1;
}

void MainWindowTest::exitAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(int, exits);
    QSignalSpy exitRequests(m_main, &MainWindow::exitRequested);
    ModalDriver driver;
    driver.then(QStringLiteral("Confirm"), [&](QWidget *box) {
        driver.log << box->windowTitle() << BoxText(box) << QString::number(int(HelpContextOf(box)));
        ClickBoxButton(box, answer);
    });
    pressKey(Qt::Key_X, Qt::ControlModifier);
    QVERIFY(driver.finished());
    QCOMPARE(driver.log, (QStringList{"Confirm", "Are you sure you wish\nto quit Askwright?", "7"}));
    QCOMPARE(exitRequests.size(), exits);
}

void MainWindowTest::closingEndsAtOnce()
{
    QSignalSpy exitRequests(m_main, &MainWindow::exitRequested);
    ModalDriver driver; // a question would be a step this driver never answers
    m_main->close();
    QCOMPARE(exitRequests.size(), 1);
    m_main->show();
}

void MainWindowTest::statusLineFollowsHints()
{
    auto *status = m_main->findChild<QStatusBar *>(QStringLiteral("StatusLine"));
    auto *about = m_main->findChild<QToolButton *>(QStringLiteral("SpeedButton3"));
    QCOMPARE(about->toolTip(), QStringLiteral("About Askwright "));
    // The pointer enters the button, then leaves it for the bare speed bar
    // (offscreen windows get no pointer, so the events are sent directly).
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), about->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(about, &enter);
    QCOMPARE(status->currentMessage(), QStringLiteral("  About Askwright"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(about, &leave);
    QCOMPARE(status->currentMessage(), QString());
}

void MainWindowTest::speedButtonsTriggerTheMenuCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window"); // the modal window the command opens, if any
    QTest::addColumn<QString>("closeWith");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("statusTip");
    QTest::newRow("new game") << "SpeedButton1" << "FileNewItem" << "Confirm" << "&No" << "Start New Game "
                              << " Start New Game";
    QTest::newRow("help") << "SpeedButton2" << "HelpContentsItem" << "" << "" << "Help Contents "
                          << " Help Contents";
    QTest::newRow("about") << "SpeedButton3" << "HelpAboutItem" << "frmAboutBox" << "OKButton"
                           << "About Askwright " << "  About Askwright";
    QTest::newRow("exit") << "SpeedButton4" << "FileExitItem" << "Confirm" << "&No" << "Exit Askwright "
                          << " Exit Askwright";
}

// A speed button runs its menu item's command, the same action, but keeps
// its own picture and hint: the menu item has no picture and other tips.
void MainWindowTest::speedButtonsTriggerTheMenuCommands()
{
    QFETCH(QString, button);
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, closeWith);
    QFETCH(QString, tip);
    QFETCH(QString, statusTip);
    auto *speedButton = m_main->findChild<QToolButton *>(button);
    QAction *item = action(command);
    QVERIFY(speedButton && item);
    QSignalSpy triggered(item, &QAction::triggered);
    ModalDriver driver;
    if (!window.isEmpty()) {
        driver.then(window, [&](QWidget *modal) {
            if (qobject_cast<QMessageBox *>(modal))
                ClickBoxButton(modal, closeWith);
            else
                Click(modal, closeWith);
        });
    }
    speedButton->click();
    QVERIFY(driver.finished());
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(speedButton->toolTip(), tip);
    QCOMPARE(speedButton->statusTip(), statusTip);
    QVERIFY(speedButton->statusTip() != item->statusTip());
    QVERIFY(!speedButton->icon().isNull());
    QVERIFY(item->icon().isNull());
}

void MainWindowTest::helpKeyRouting()
{
    HelpService &help = m_game->help();
    // Anywhere in the main window: the contents.
    pressKey(Qt::Key_F1);
    QVERIFY(help.window() && help.window()->isVisible());
    QCOMPARE(help.shownAnchor(), QStringLiteral("contents"));
    help.window()->close();
    QApplication::setActiveWindow(m_main);

    // Inside a message box: its own topic.
    ModalDriver driver;
    driver.then(QStringLiteral("Confirm"), [&](QWidget *box) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_F1);
        driver.log.append(help.shownAnchor());
        ClickBoxButton(box, QStringLiteral("&No"));
    });
    action(QStringLiteral("FileExitItem"))->trigger();
    QVERIFY(driver.finished());
    QCOMPARE(driver.log, QStringList{"topic7"});
    help.window()->close();

    // On a highlighted menu item: that item's topic.
    auto *fileMenu = m_main->findChild<QMenu *>(QStringLiteral("FileMenu"));
    fileMenu->popup(m_main->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    fileMenu->setActiveAction(action(QStringLiteral("FileNewItem")));
    QTest::keyClick(fileMenu, Qt::Key_F1);
    QCOMPARE(help.shownAnchor(), QStringLiteral("topic5"));
    fileMenu->close();
}

void MainWindowTest::closingHelpGivesTheFocusBack_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("F1 on the board") << false;
    QTest::newRow("F1 on a highlighted menu item") << true;
}

// Escape closes help and the keys go on where they went before it opened,
// as a player expects who goes on with Down or Space.
void MainWindowTest::closingHelpGivesTheFocusBack()
{
    QFETCH(bool, fromMenu);
    QWidget *control = QApplication::focusWidget();
    QVERIFY(control);
    QVERIFY(m_main->isAncestorOf(control));
    if (fromMenu) {
        pressKey(Qt::Key_F, Qt::AltModifier); // opens File, its first item highlighted
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_F1);
    } else {
        pressKey(Qt::Key_F1);
    }
    QWidget *help = m_game->help().window();
    QVERIFY(help && help->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(help));
    QVERIFY(!QApplication::activePopupWidget());
    pressKey(Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    // The offscreen platform has no window manager to hand the keyboard to
    // the next window; the test does as one does.
    if (!QTest::qWaitForWindowActive(m_main, 200))
        m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    QCOMPARE(QApplication::focusWidget(), control);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
