// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the table check with its one warning, the intro cue, and the
// order in which the first game's windows appear.

#include "fixtures.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "setupsteps.h"
#include "splashscreen.h"
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

// Each test builds a game folder, spoils it where needed, queues steps in a local driver and calls
// game.start(). The steps must be queued beforehand, because start() returns only after its
// warnings and set-up dialogs are done. The recorded cues, the checked tables and the log then
// tell how far start-up got.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ModalDriver::closeLeftovers(); }
    void missingTableEndsWithOneWarning();
    void capitalisedTablesPass();
    void missingIntroWarnsThenStarts();
    void warningsStayAboveTheSplash_data();
    void warningsStayAboveTheSplash();
};

void StartupTest::missingTableEndsWithOneWarning()
{
    GameFolder folder;
    folder.remove(QStringLiteral("Geography.db"));
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues);
    ModalDriver driver;
    driver.then(QStringLiteral("Warning"), [&](QWidget *box) {
        // The cast gives null for a box that is not a QMessageBox, and the log then says "other
        // icon".
        auto *messageBox = qobject_cast<QMessageBox *>(box);
        driver.log << box->windowTitle() << BoxText(box)
                   << QString::number(box->property("helpContext").toInt())
                   << (game.splashScreen()->isVisible() ? QStringLiteral("splash shown") : QStringLiteral("no splash"))
                   << (messageBox && messageBox->icon() == QMessageBox::Warning ? QStringLiteral("warning icon")
                                                                                : QStringLiteral("other icon"));
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    QVERIFY(!game.start());
    QVERIFY(driver.finished());
    QCOMPARE(driver.log, (QStringList{"Warning",
                                      "An error has occured while trying to initialize\ndatabases. "
                                      "Application will now be aborted !",
                                      "19", "splash shown", "warning icon"}));
    // Checking stops at the first failure: Geography is fourth, and the three tables after it are
    // not looked at.
    QCOMPARE(game.checkedTables(), (QStringList{"music.db", "science.db", "history.db", "geography.db"}));
    // The intro cue plays even in a start that ends in failure.
    QCOMPARE(cues.played, QStringList{"intro.wav"});
    QVERIFY(!game.mainForm()->findChild<QWidget *>(QStringLiteral("frmGameType")));
    QVERIFY(!game.board());
    QVERIFY(!game.mainForm()->isVisible());
}

void StartupTest::capitalisedTablesPass()
{
    GameFolder folder; // the tables are named "Music.db", "Geography.db", ...
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues);
    ModalDriver driver;
    QStringList seen;
    SetupAnswers setup;
    // The visibility is read while the game type dialog is open. Once start() has returned, that
    // moment can no longer be observed.
    setup.onGameType = [&](QWidget *dialog) {
        // The first set-up dialog is alone on the screen.
        seen << dialog->windowTitle() << QString::number(game.mainForm()->isVisible())
             << QString::number(game.splashScreen()->isVisible());
    };
    AddSetupSteps(driver, setup);
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    QCOMPARE(seen, (QStringList{"Select a game type to play", "0", "0"}));
    // The tables are asked for in lower case while the files are capitalised, which on a
    // case-sensitive file system works only if the lookup ignores case. All seven are reached
    // here.
    QCOMPARE(game.checkedTables(), (QStringList{"music.db", "science.db", "history.db", "geography.db",
                                                "entertainment.db", "artsliterature.db", "sports.db"}));
    QCOMPARE(cues.played, QStringList{"intro.wav"});
}

void StartupTest::missingIntroWarnsThenStarts()
{
    GameFolder folder;
    folder.remove(QStringLiteral("intro.wav"));
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues);
    ModalDriver driver;
    driver.then(QStringLiteral("Warning"), [&](QWidget *box) {
        driver.log << BoxText(box) << QString::number(box->property("helpContext").toInt());
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    // Queued after the warning's step, as the log must show this order: the intro warning, then
    // the three set-up dialogs, whose names their own steps log.
    AddSetupSteps(driver, SetupAnswers());
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    QCOMPARE(driver.log, (QStringList{"Intro.wav file not found", "17", "frmGameType", "frmCategories",
                                      "frmPlayerName"}));
    // A missing cue is not handed to the player at all, and the table check still goes through all
    // seven.
    QVERIFY(cues.played.isEmpty());
    QCOMPARE(game.checkedTables().size(), 7);
    QVERIFY(!game.splashScreen()->isVisible());
    QVERIFY(!game.mainForm()->isVisible()); // shown when the event loop starts
}

void StartupTest::warningsStayAboveTheSplash_data()
{
    QTest::addColumn<QString>("missingFile");  // removed from the game's folder
    QTest::addColumn<QString>("playersTable"); // a broken table in the player's folder
    QTest::addColumn<bool>("starts");
    // Only the missing table stops the start. The broken table in the player's folder and the
    // missing cue each bring a warning and let the game go on.
    QTest::newRow("a missing table") << "Geography.db" << "" << false;
    QTest::newRow("a broken player's table") << "" << "History.db" << true;
    QTest::newRow("a missing intro cue") << "intro.wav" << "" << true;
}

// Every warning shown while the splash screen is up belongs to it, so a
// window manager keeps the box above it; and the splash screen does not ask
// to stay above other windows, which a window manager would put before its
// own boxes.
void StartupTest::warningsStayAboveTheSplash()
{
    QFETCH(QString, missingFile);
    QFETCH(QString, playersTable);
    QFETCH(bool, starts);
    GameFolder folder;
    if (!missingFile.isEmpty())
        folder.remove(missingFile);
    QTemporaryDir playersFolder;
    // Only the row with a broken table writes this file; in the others the player's folder stays
    // empty.
    if (!playersTable.isEmpty())
        WriteFile(playersFolder.filePath(playersTable), "not a question table");
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues, QuizRandom::systemClock(), {QString(), playersFolder.path(), QString()});
    ModalDriver driver;
    driver.then(QStringLiteral("Warning"), [&](QWidget *box) {
        const QWindow *owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        // The check for a null owner matters: without it, a box with no owner and a splash screen
        // with no window handle would compare equal and pass as owned.
        driver.log << box->windowTitle()
                   << (owner && owner == game.splashScreen()->windowHandle() ? QStringLiteral("owned by the splash")
                                                                             : QStringLiteral("not owned"))
                   << QString::number(game.splashScreen()->isVisible());
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    // A failed start shows no set-up dialogs, so steps queued for them would be left unused.
    if (starts)
        AddSetupSteps(driver, SetupAnswers());
    QCOMPARE(game.start(), starts);
    QVERIFY(driver.finished());
    // Rows that start also log their set-up steps, so just the first three entries, those of the
    // warning, are compared.
    QCOMPARE(driver.log.mid(0, 3), (QStringList{"Warning", "owned by the splash", "1"}));
    QVERIFY(!game.splashScreen()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
