// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without the mouse, without sight and without sound: the keyboard
// reaches every step of a game, screen readers get names, roles and change
// events through QAccessible, and a right or wrong answer shows on the
// answering player's score row.
#include "fixtures.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quizboard.h"
#include "setupsteps.h"
#include "quizgame.h"
#include "startup.h"
#include "statsform.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QStringList g_accessibilityEvents; // "objectName type text" of each event

void RecordAccessibilityEvent(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!object || object->objectName().isEmpty())
        return;
    const QString text = event->accessibleInterface() ? event->accessibleInterface()->text(QAccessible::Name)
                                                      : QString();
    g_accessibilityEvents.append(QStringLiteral("%1 %2 %3").arg(object->objectName()).arg(int(event->type())).arg(text));
}

// Each stop of the Tab key in `window`, in order, as a screen reader names
// it: "role name". Disabled and hidden controls are no stops.
QStringList FocusStops(QWidget *window)
{
    QStringList stops;
    QWidget *widget = window;
    for (int guard = 0; guard < 5000; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == window)
            break;
        if (!widget->isVisibleTo(window) || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus)
            || widget->focusProxy())
            continue;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        stops.append(QStringLiteral("%1 %2").arg(accessible ? int(accessible->role()) : -1).arg(name));
    }
    return stops;
}

QString Stop(QAccessible::Role role, const QString &name)
{
    return QStringLiteral("%1 %2").arg(int(role)).arg(name);
}

QLabel *Label(QWidget *root, const char *name)
{
    return root->findChild<QLabel *>(QString::fromLatin1(name));
}

QRadioButton *Entry(QWidget *board, const char *group, int index)
{
    return board->findChild<QWidget *>(QString::fromLatin1(group))->findChildren<QRadioButton *>().value(index);
}

} // namespace

class EveryoneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keysPlayAQuestion();
    void tabLandsOnTheSelectedGameType();
    void everyStopHasANameAndRole();
    void changesAreAnnounced();
    void answersShowOnTheScoreRow();
    void statisticsAnnounceThemselves();

private:
    void startGame(const SetupAnswers &setup);
    QWidget *board() const { return m_game->board(); }
    void key(int key);

    std::unique_ptr<GameFolder> m_folder;
    std::unique_ptr<RecordingCuePlayer> m_cues;
    std::unique_ptr<AskwrightGame> m_game;
    std::unique_ptr<ModalDriver> m_driver;
};

void EveryoneTest::initTestCase()
{
    QAccessible::installUpdateHandler(RecordAccessibilityEvent);
    // As a screen reader would when it starts: Qt sends accessibility events
    // only while its platform's accessibility is active.
    QPlatformAccessibility *accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void EveryoneTest::init()
{
    m_folder = std::make_unique<GameFolder>(10);
    m_cues = std::make_unique<RecordingCuePlayer>();
    m_game = std::make_unique<AskwrightGame>(m_folder->dir(), *m_cues, [] { return quint32(4242); });
    m_driver = std::make_unique<ModalDriver>();
    g_accessibilityEvents.clear();
}

void EveryoneTest::cleanup()
{
    ModalDriver::closeLeftovers();
    m_driver.reset();
    m_game.reset();
}

void EveryoneTest::startGame(const SetupAnswers &setup)
{
    AddSetupSteps(*m_driver, setup);
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
    m_driver->log.clear();
    m_game->mainForm()->show();
    QApplication::setActiveWindow(m_game->mainForm());
    QVERIFY(QTest::qWaitForWindowActive(m_game->mainForm()));
}

// A key pressed where the keyboard focus is, as a player presses it.
void EveryoneTest::key(int key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key(key));
}

void EveryoneTest::keysPlayAQuestion()
{
    startGame(Setup(2, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann", "Bob"}));
    // The game starts with the focus on the first category.
    QCOMPARE(QApplication::focusWidget(), Entry(board(), "RadioGrpCategories", 0));
    key(Qt::Key_Down); // the arrows move within the group
    QCOMPARE(QApplication::focusWidget(), Entry(board(), "RadioGrpCategories", 1));
    key(Qt::Key_Space);
    QVERIFY(Label(board(), "DBText1")->text().startsWith(QStringLiteral("Entertainment question")));
    QCOMPARE(QApplication::focusWidget(), Entry(board(), "RadioGrpAnswers", 0));

    // 1 to 4 pick an answer and send the focus on to "Continue....".
    key(Qt::Key_3);
    QVERIFY(Entry(board(), "RadioGrpAnswers", 2)->isChecked());
    auto *next = board()->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"));
    QCOMPARE(QApplication::focusWidget(), next);
    // Arrows within the answers still move the choice and keep the focus there.
    Entry(board(), "RadioGrpAnswers", 2)->setFocus();
    key(Qt::Key_Up);
    QVERIFY(Entry(board(), "RadioGrpAnswers", 1)->isChecked());
    QCOMPARE(QApplication::focusWidget(), Entry(board(), "RadioGrpAnswers", 1));

    // Enter goes on; a wrong answer's box is answered with Enter too.
    const bool right = Entry(board(), "RadioGrpAnswers", 1)->text().startsWith(QStringLiteral("Right"));
    if (!right)
        m_driver->then(QStringLiteral("Information"), [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); });
    key(Qt::Key_Return);
    QVERIFY(m_driver->finished());
    QCOMPARE(Label(board(), "Player1Score")->text(), right ? QStringLiteral("2") : QStringLiteral("-1"));
    QVERIFY(!next->isEnabled());
    // The focus returns there when the main window is active again (the
    // offscreen platform, having no window manager, leaves that to us).
    QCOMPARE(m_game->mainForm()->focusWidget(), Entry(board(), "RadioGrpCategories", 0));
    QApplication::setActiveWindow(m_game->mainForm());
    QTRY_COMPARE(QApplication::focusWidget(), Entry(board(), "RadioGrpCategories", 0));

    // The keys pick nothing while no question is shown.
    key(Qt::Key_2);
    QVERIFY(!Entry(board(), "RadioGrpAnswers", 1)->isChecked());
}

// After New Game the game type dialog selects "Single Player" again: Tab must
// land on it, not on the type chosen in the game before.
void EveryoneTest::tabLandsOnTheSelectedGameType()
{
    startGame(Setup(3, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann", "Bob", "Cy"}));
    QStringList seen;
    m_driver->then(QStringLiteral("Confirm"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("&Yes")); });
    m_driver->then(QStringLiteral("frmGameType"), [&seen](QWidget *dialog) {
        QApplication::setActiveWindow(dialog);
        if (!QTest::qWaitForWindowActive(dialog) || !dialog->focusWidget()) {
            seen << QStringLiteral("the dialog has no focus");
            Later([dialog] { QTest::keyClick(dialog, Qt::Key_Return); });
            return;
        }
        seen << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("no focus"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const auto focusedText = [] {
            auto *focus = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            return focus ? focus->text() : QStringLiteral("no button");
        };
        seen << focusedText();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Down); // to "Multiple Players", with 2 players
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab); // to the players, at "2 Players"
        seen << focusedText();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Down);
        seen << focusedText();
        Later([dialog] { QTest::keyClick(dialog, Qt::Key_Return); });
    });
    const QList<ModalDriver::Step> rest = SetupSteps(Setup(0, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Di", "Ed", "Flo"}), &seen);
    m_driver->then(QStringLiteral("frmCategories"), rest.at(1)).then(QStringLiteral("frmPlayerName"), rest.at(2));
    m_game->mainForm()->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    QVERIFY(m_driver->finished());
    QCOMPARE(seen.mid(0, 4), (QStringList{"btnPlay", "Single Player", "2 Players", "3 Players"}));
    QCOMPARE(m_game->quizGame()->setup().playerCount, 3);
    QCOMPARE(m_game->quizGame()->playerName(3), QStringLiteral("Flo"));
}

void EveryoneTest::everyStopHasANameAndRole()
{
    QList<QStringList> stops;
    SetupAnswers setup = Setup(1, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann"});
    QStringList log;
    QList<ModalDriver::Step> steps = SetupSteps(setup, &log);
    for (ModalDriver::Step &step : steps) {
        m_driver->then([&stops, step](QWidget *dialog) {
            stops.append(FocusStops(dialog));
            step(dialog);
        });
    }
    QVERIFY(m_game->start());
    QVERIFY(m_driver->finished());
    QCOMPARE(stops.value(0), (QStringList{Stop(QAccessible::RadioButton, "Single Player"),
                                          Stop(QAccessible::Button, "Play")}));
    QStringList categories;
    for (const char *name : {"Arts & Literature", "Entertainment", "Geography", "History", "Music", "Science", "Sports"})
        categories << Stop(QAccessible::CheckBox, QString::fromUtf8(name));
    categories << Stop(QAccessible::SpinBox, "Questions per category") << Stop(QAccessible::Button, "OK");
    QCOMPARE(stops.value(1), categories);
    QCOMPARE(stops.value(2), (QStringList{Stop(QAccessible::EditableText, "First name of Player 1"),
                                          Stop(QAccessible::Button, "OK")}));

    // The board, with a question shown and an answer picked.
    Entry(board(), "RadioGrpCategories", 0)->click();
    const QString answer = Entry(board(), "RadioGrpAnswers", 0)->text();
    Entry(board(), "RadioGrpAnswers", 0)->click();
    QCOMPARE(FocusStops(board()), (QStringList{Stop(QAccessible::RadioButton, "Answer 1: " + answer),
                                               Stop(QAccessible::Button, "Continue....")}));
    // Labels read out what they show, and say what it is.
    QAccessibleInterface *question = QAccessible::queryAccessibleInterface(Label(board(), "DBText1"));
    QCOMPARE(question->text(QAccessible::Name), Label(board(), "DBText1")->text());
    QCOMPARE(question->text(QAccessible::Description), QStringLiteral("Question"));
    QAccessibleInterface *score = QAccessible::queryAccessibleInterface(Label(board(), "Player1Score"));
    QCOMPARE(score->text(QAccessible::Description), QStringLiteral("Score of player 1"));
}

void EveryoneTest::changesAreAnnounced()
{
    startGame(Setup(2, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann", "Bob"}));
    g_accessibilityEvents.clear();
    Entry(board(), "RadioGrpCategories", 0)->click();
    int wrong = 0;
    while (Entry(board(), "RadioGrpAnswers", wrong)->text().startsWith(QStringLiteral("Right")))
        ++wrong;
    Entry(board(), "RadioGrpAnswers", wrong)->click();
    m_driver->then(QStringLiteral("Information"), [](QWidget *box) { ClickBoxButton(box, QStringLiteral("OK")); });
    board()->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
    QVERIFY(m_driver->finished());

    const QString nameChanged = QString::number(int(QAccessible::NameChanged));
    for (const QString &expected :
         {QStringLiteral("DBText1 %1 ArtsLiterature question").arg(nameChanged),
          QStringLiteral("lblStatus %1 Choose your answer to this question").arg(nameChanged),
          QStringLiteral("Player1Score %1 -1").arg(nameChanged),
          QStringLiteral("lblCurrentPlayer %1 Bob").arg(nameChanged),
          QStringLiteral("lblStatus %1 Choose a category for next question").arg(nameChanged)}) {
        QVERIFY2(!g_accessibilityEvents.filter(expected).isEmpty(),
                 qPrintable(expected + QStringLiteral(" not among:\n") + g_accessibilityEvents.join(QLatin1Char('\n'))));
    }
}

void EveryoneTest::answersShowOnTheScoreRow()
{
    startGame(Setup(2, {0, 1, 2, 3, 4}, QStringLiteral("2"), {"Ann", "Bob"}));
    const auto answer = [this](bool right) {
        Entry(board(), "RadioGrpCategories", 0)->click();
        for (QRadioButton *entry : board()->findChild<QWidget *>(QStringLiteral("RadioGrpAnswers"))->findChildren<QRadioButton *>()) {
            if (entry->text().startsWith(QStringLiteral("Right")) == right) {
                entry->click();
                break;
            }
        }
        if (!right) {
            // The sign waits for the box: it shows once the box is closed.
            m_driver->then(QStringLiteral("Information"), [this](QWidget *box) {
                m_driver->log << Label(board(), "lblPlayer1")->property("answerSign").toString();
                ClickBoxButton(box, QStringLiteral("OK"));
            });
        }
        board()->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
    };
    answer(true);
    for (const char *name : {"lblPlayer1", "Player1Score"}) {
        QCOMPARE(Label(board(), name)->property("answerSign").toString(), QStringLiteral("right"));
        QVERIFY(Label(board(), name)->autoFillBackground());
    }
    QCOMPARE(Label(board(), "lblPlayer2")->property("answerSign").toString(), QString());

    answer(false);
    QVERIFY(m_driver->finished());
    QCOMPARE(m_driver->log, QStringList{QString()});
    QCOMPARE(Label(board(), "Player1Score")->property("answerSign").toString(), QStringLiteral("wrong"));
    QVERIFY(Label(board(), "Player1Score")->palette().color(QPalette::Window).red()
            > Label(board(), "Player1Score")->palette().color(QPalette::Window).green());
    // It goes by itself after about a second.
    QTRY_COMPARE_WITH_TIMEOUT(Label(board(), "Player1Score")->property("answerSign").toString(), QString(), 5000);
    QVERIFY(!Label(board(), "Player1Score")->autoFillBackground());
}

QTEST_MAIN(EveryoneTest)
// The statistics window gives the keyboard to its wallpaper, so F1 opens its
// help; a screen reader must hear what took the focus.
void EveryoneTest::statisticsAnnounceThemselves()
{
    StatisticsWindow statistics;
    statistics.showResults({PlayerResult{QStringLiteral("Ann"), 4, QStringLiteral("67")}});
    statistics.show();
    QVERIFY(QTest::qWaitForWindowActive(&statistics));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("Wallpaper1"));
    QAccessibleInterface *wallpaper = QAccessible::queryAccessibleInterface(focused);
    QVERIFY(wallpaper);
    QCOMPARE(wallpaper->role(), QAccessible::Pane);
    QCOMPARE(wallpaper->text(QAccessible::Name), statistics.windowTitle());
}

#include "tst_everyone.moc"
