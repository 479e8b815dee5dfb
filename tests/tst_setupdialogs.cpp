// SPDX-License-Identifier: GPL-3.0-or-later
// The three set-up dialogs, each driven through its real controls.

#include "categoriesdialog.h"
#include "category.h"
#include "fixtures.h"
#include "gamesession.h"
#include "gametypedialog.h"
#include "help.h"
#include "modaldriver.h"
#include "playernamedialog.h"
#include "questionstore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {
// Items come back in child order, and callers pick them by position: item 0 of radioGrpType is
// single player, item 2 of radioGrpPlayers is four players. The group must exist, as the lookup is
// used at once.
QList<QRadioButton *> radios(QWidget *dialog, const QString &group)
{
    return dialog->findChild<QWidget *>(group)->findChildren<QRadioButton *>();
}

QString checkedRadio(QWidget *dialog, const QString &group)
{
    for (QRadioButton *radio : radios(dialog, group)) {
        if (radio->isChecked())
            return radio->text();
    }
    return QStringLiteral("none");
}
} // namespace

// The modal tests queue steps in m_driver by window name and then call exec(), which blocks while
// the steps work the open dialog. The steps write what they see to m_driver->log, and the test
// compares it once exec() has returned, because a failed QCOMPARE inside a step leaves only that
// step, not the test.
class SetupDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void gameType_data();
    void gameType();
    void gameTypeOpensAsSinglePlayer();
    void categoriesNeedExactlyFive_data();
    void categoriesNeedExactlyFive();
    void questionsFieldClamps_data();
    void questionsFieldClamps();
    void shortTablesAreNamed();
    void untickingCountsDown();
    void namesCycleThroughPlayers();
    void nameFieldKeepsTheFocus_data();
    void nameFieldKeepsTheFocus();
    void blankNamesAreRefused_data();
    void blankNamesAreRefused();
    void nameLimit_data();
    void nameLimit();

private:
    QStringList enterNames(const std::function<void(QWidget *dialog)> &firstName);

    // Made anew for every data row, so neither steps nor log lines carry over to the next.
    std::unique_ptr<ModalDriver> m_driver;
};

void SetupDialogsTest::init()
{
    m_driver = std::make_unique<ModalDriver>();
}

// Qt Test calls this after a failed row too, when a dialog may still be open. Leftovers are closed
// before the driver goes.
void SetupDialogsTest::cleanup()
{
    ModalDriver::closeLeftovers();
    m_driver.reset();
}

// Type clicks map to an index by -click - 1, so -2 is item 1. A player item stands for its
// position plus two: {-2, 1} chooses multiple players, then "3 Players". The last row goes back to
// single, so the four chosen before must not survive.
void SetupDialogsTest::gameType_data()
{
    QTest::addColumn<QList<int>>("clicks"); // -1 single, -2 multiple, 0..2 player items
    QTest::addColumn<GameMode>("mode");
    QTest::addColumn<int>("players");
    QTest::newRow("single") << QList<int>{} << GameMode::SinglePlayer << 1;
    QTest::newRow("multiple selects two at once") << QList<int>{-2} << GameMode::MultiplePlayers << 2;
    QTest::newRow("three") << QList<int>{-2, 1} << GameMode::MultiplePlayers << 3;
    QTest::newRow("four, then single again") << QList<int>{-2, 2, -1} << GameMode::SinglePlayer << 1;
}

void SetupDialogsTest::gameType()
{
    QFETCH(QList<int>, clicks);
    QFETCH(GameMode, mode);
    QFETCH(int, players);
    GameTypeDialog dialog;
    m_driver->then(QStringLiteral("frmGameType"), [&](QWidget *shown) {
        for (int click : clicks) {
            if (click < 0)
                radios(shown, QStringLiteral("radioGrpType")).at(-click - 1)->click();
            else
                radios(shown, QStringLiteral("radioGrpPlayers")).at(click)->click();
        }
        QWidget *playersGroup = shown->findChild<QWidget *>(QStringLiteral("radioGrpPlayers"));
        // Logged before Enter closes the dialog, since the state of the open controls is what
        // counts. A group with nothing checked is logged as "none".
        m_driver->log << QString::number(playersGroup->isEnabled()) << checkedRadio(shown, QStringLiteral("radioGrpPlayers"));
        QWidget *focus = shown->focusWidget() ? shown->focusWidget() : shown;
        QTest::keyClick(focus, Qt::Key_Return); // Enter presses Play
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.mode(), mode);
    QCOMPARE(dialog.playerCount(), players);
    const bool multiple = mode == GameMode::MultiplePlayers;
    QCOMPARE(m_driver->log.value(0), QString::number(multiple));
    QCOMPARE(m_driver->log.value(1), multiple ? QStringLiteral("%1 Players").arg(players) : QStringLiteral("none"));
    QVERIFY(!dialog.isVisible());
}

void SetupDialogsTest::gameTypeOpensAsSinglePlayer()
{
    GameTypeDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select a game type to play"));
    QCOMPARE(dialog.size(), QSize(296, 145));
    // The same dialog object is shown twice, because a fresh one could not reveal choices left
    // over from the previous game.
    for (int game = 0; game < 2; ++game) {
        m_driver->then(QStringLiteral("frmGameType"), [&](QWidget *shown) {
            m_driver->log << checkedRadio(shown, QStringLiteral("radioGrpType"))
                          << QString::number(shown->findChild<QWidget *>(QStringLiteral("radioGrpPlayers"))->isEnabled())
                          << QString::number(int(HelpContextFor(shown->focusWidget())));
            // The opening state is logged by now. Choosing four players gives the second showing
            // something to reset.
            radios(shown, QStringLiteral("radioGrpType")).at(1)->click();
            radios(shown, QStringLiteral("radioGrpPlayers")).at(2)->click();
            Click(shown, QStringLiteral("btnPlay"));
        });
        dialog.exec();
    }
    QCOMPARE(dialog.playerCount(), 4);
    // The second showing starts over, although the last game was for four.
    QCOMPARE(m_driver->log, (QStringList{"Single Player", "0", "10", "Single Player", "0", "10"}));
}

void SetupDialogsTest::categoriesNeedExactlyFive_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::newRow("four") << QList<int>{0, 1, 2, 3};
    QTest::newRow("six") << QList<int>{0, 1, 2, 3, 4, 5};
}

void SetupDialogsTest::categoriesNeedExactlyFive()
{
    QFETCH(QList<int>, ticked);
    GameFolder folder;
    QuestionStore store{TableLocations(folder.dir())};
    CategoriesDialog dialog(store);
    m_driver->then(QStringLiteral("frmCategories"), [&](QWidget *shown) {
        for (int index : ticked)
            shown->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(index + 1))->setChecked(true);
        Click(shown, QStringLiteral("btnOK"));
    });
    m_driver->then(QStringLiteral("Warning"), [&](QWidget *box) {
        // The dialog's visibility is logged while the warning is up: "1" shows that a refused OK
        // leaves the choice on the screen to be mended.
        m_driver->log << BoxText(box) << QString::number(int(HelpContextOf(box)))
                      << QString::number(dialog.isVisible());
        ClickBoxButton(box, QStringLiteral("OK"));
        // Mend the choice, the sixth box unticked and the fifth ticked, then OK again.
        Later([&] {
            // The same two calls mend both rows. From four ticks, unticking index 5 changes
            // nothing and index 4 makes five; from six, index 5 goes and index 4 was ticked
            // already. Either way 0 to 4 remain.
            dialog.categoryBox(5)->setChecked(false);
            dialog.categoryBox(4)->setChecked(true);
            QCOMPARE(dialog.checkedCount(), 5);
            dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_driver->log, (QStringList{"You must choose 5 categories", "12", "1"}));
    QCOMPARE(dialog.chosenCategories(), AllCategories().mid(0, 5));
}

// Results run from 2 to 35: 50 comes down to 35, 1 and an empty field go up to 2, and 12 passes
// unchanged.
void SetupDialogsTest::questionsFieldClamps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enterInField");
    QTest::addColumn<int>("questions");
    QTest::newRow("50 with Enter in the field") << "50" << true << 35;
    QTest::newRow("empty field") << "" << false << 2;
    QTest::newRow("1 clicked") << "1" << false << 2;
    QTest::newRow("12") << "12" << true << 12;
}

void SetupDialogsTest::questionsFieldClamps()
{
    QFETCH(QString, typed);
    QFETCH(bool, enterInField);
    QFETCH(int, questions);
    // Set up with 40 questions, more than the largest expected result of 35, so the shortage
    // warning does not get in the way of the clamping.
    GameFolder folder(40);
    QuestionStore store{TableLocations(folder.dir())};
    CategoriesDialog dialog(store);
    m_driver->then(QStringLiteral("frmCategories"), [&](QWidget *shown) {
        for (int index = 0; index < 5; ++index)
            dialog.categoryBox(index)->setChecked(true);
        auto *field = shown->findChild<QSpinBox *>(QStringLiteral("spnEditQuesPerCat"));
        field->setFocus();
        QLineEdit *edit = field->findChild<QLineEdit *>();
        // The preset number is removed first. Otherwise the typed digits would join it, and the
        // empty-field row would not be empty.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        m_driver->log << edit->text();
        if (enterInField)
            Later([edit] { QTest::keyClick(edit, Qt::Key_Return); });
        else
            Click(shown, QStringLiteral("btnOK"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_driver->log, QStringList{typed}); // the field takes what is typed
    QCOMPARE(dialog.questionsPerCategory(), questions);
}

void SetupDialogsTest::shortTablesAreNamed()
{
    GameFolder folder(10);
    // Music gets 3 questions and Arts & Literature none, against 10 elsewhere, so at 5 per
    // category exactly these two fall short.
    WriteTable(folder.dir(), QStringLiteral("Music.db"), MarkedQuestions(3));
    WriteTable(folder.dir(), QStringLiteral("ArtsLiterature.db"), {});
    QuestionStore store{TableLocations(folder.dir())};
    CategoriesDialog dialog(store);
    m_driver->then(QStringLiteral("frmCategories"), [&](QWidget *shown) {
        for (int index : {0, 1, 2, 3, 4})
            dialog.categoryBox(index)->setChecked(true);
        shown->findChild<QSpinBox *>()->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
        Click(shown, QStringLiteral("btnOK"));
    });
    m_driver->then(QStringLiteral("Warning"), [&](QWidget *box) {
        m_driver->log << BoxText(box);
        ClickBoxButton(box, QStringLiteral("OK"));
        Later([&] { // fewer questions per category still leaves Arts & Literature empty
            // Box 0 gives way to box 5, Science. Music stays ticked, and its 3 questions are just
            // enough at 3 per category, so a table holding exactly the number asked for must be
            // accepted.
            dialog.categoryBox(0)->setChecked(false);
            dialog.categoryBox(5)->setChecked(true);
            dialog.findChild<QSpinBox *>()->findChild<QLineEdit *>()->setText(QStringLiteral("3"));
            dialog.findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_driver->log, (QStringList{"There are not enough questions for 5 questions per category:\n"
                                         "Arts & Literature holds 0 questions.\nMusic holds 3 questions.\n\n"
                                         "Choose fewer questions per category or other categories."}));
    QCOMPARE(dialog.questionsPerCategory(), 3);
    QCOMPARE(dialog.chosenCategories(), (QList<Category>{Category::Entertainment, Category::Geography,
                                                          Category::History, Category::Music, Category::Science}));
}

// The count must follow unticking as well as ticking. Box 2 goes on and off three times and adds
// nothing; boxes 0 and 6 then make 2. The dialog need not be shown, as click() works on a hidden
// box.
void SetupDialogsTest::untickingCountsDown()
{
    GameFolder folder;
    QuestionStore store{TableLocations(folder.dir())};
    CategoriesDialog dialog(store);
    for (int round = 0; round < 3; ++round) {
        dialog.categoryBox(2)->click();
        dialog.categoryBox(2)->click();
    }
    dialog.categoryBox(0)->click();
    dialog.categoryBox(6)->click();
    QCOMPARE(dialog.checkedCount(), 2);
    dialog.untickAll();
    QCOMPARE(dialog.checkedCount(), 0);
}

void SetupDialogsTest::namesCycleThroughPlayers()
{
    PlayerNameDialog dialog;
    dialog.setPlayerCount(3);
    m_driver->then(QStringLiteral("frmPlayerName"), [&](QWidget *shown) {
        auto *edit = shown->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
        auto *prompt = shown->findChild<QLabel *>(QStringLiteral("lblPlayer"));
        auto *ok = shown->findChild<QPushButton *>(QStringLiteral("btnOK"));
        // The pointers are copied, not captured by reference: edit, prompt and ok are locals of
        // the outer step, which may have returned by the time Later runs this.
        Later([=, this] {
            // The empty entry is refused, so four entries serve three players: the prompts before
            // them read Player 1, Player 2, Player 2 and Player 3.
            for (const QString &name : {QString("Ann"), QString(), QString("  Bo "), QString("<b>x</b> & co")}) {
                m_driver->log << prompt->text();
                edit->setText(name);
                ok->click();
                // The field should be empty after each OK, refused or accepted. Reading it after
                // the last OK still works, since the dialog is a local of the test and outlives
                // its closing.
                m_driver->log << QString::number(edit->text().isEmpty());
            }
        });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(m_driver->log, (QStringList{"Player 1", "1", "Player 2", "1", "Player 2", "1", "Player 3", "1"}));
    // Names are kept as typed, spaces and all; exactly one name per player.
    QCOMPARE(dialog.names(), (QStringList{"Ann", "  Bo ", "<b>x</b> & co"}));
}

// A two-player name dialog: `firstName` deals with the first name, then
// the steps fill in "Zed" until the dialog closes. Returns the names given.
QStringList SetupDialogsTest::enterNames(const std::function<void(QWidget *dialog)> &firstName)
{
    PlayerNameDialog dialog;
    dialog.setPlayerCount(2);
    m_driver->then(QStringLiteral("frmPlayerName"), [&](QWidget *shown) {
        // Copies of firstName and shown stay valid after the outer step returns. Whatever
        // firstName refers to lives in the calling test, which is waiting in this function.
        Later([=] {
            firstName(shown);
            auto *edit = shown->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
            // After an accepted first name one "Zed" closes the dialog, and the visibility check
            // ends the loop. After a refused one, both players are still unnamed and it takes two
            // passes.
            for (int name = 0; name < 2 && shown->isVisible(); ++name) {
                edit->setText(QStringLiteral("Zed"));
                shown->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            }
        });
    });
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.names();
}

// A name moves the prompt on to Player 2, an empty one leaves it at Player 1. Mouse and keyboard
// are both tried, as a click can carry the focus to the button.
void SetupDialogsTest::nameFieldKeepsTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clickOK"); // a mouse click on OK, or Enter in the field
    QTest::addColumn<QString>("nextPrompt");
    QTest::newRow("a name, a click on OK") << "Ann" << true << "Player 2";
    QTest::newRow("a name, Enter") << "Ann" << false << "Player 2";
    QTest::newRow("no name, a click on OK") << "" << true << "Player 1";
    QTest::newRow("no name, Enter") << "" << false << "Player 1";
}

// Whenever the dialog asks for a name, the typing goes into the field.
void SetupDialogsTest::nameFieldKeepsTheFocus()
{
    QFETCH(QString, name);
    QFETCH(bool, clickOK);
    QFETCH(QString, nextPrompt);
    const QStringList names = enterNames([&](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
        // Asks the application, not the dialog: a dialog remembers its focus widget even while its
        // window is inactive, whereas this one is where key presses really go.
        const auto focused = [] {
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("none");
        };
        m_driver->log << focused();
        QTest::keyClicks(edit, name);
        if (clickOK)
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        else
            QTest::keyClick(edit, Qt::Key_Return);
        m_driver->log << dialog->findChild<QLabel *>(QStringLiteral("lblPlayer"))->text() << focused();
        // The keys go to whatever holds the focus, not straight to edit, so "Bo" lands in the
        // field only if the focus is there.
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClicks(focus, QStringLiteral("Bo")); // the next name, typed
        m_driver->log << edit->text();
    });
    QCOMPARE(m_driver->log, (QStringList{"edtPlayerName", nextPrompt, "edtPlayerName", "Bo"}));
    QCOMPARE(names.size(), 2);
}

void SetupDialogsTest::blankNamesAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("isName");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "   " << false;
    QTest::newRow("a tab between spaces") << " \t " << false;
    // Both characters are white space in Unicode but not the plain space, so stripping ASCII
    // blanks alone would take this for a name.
    QTest::newRow("no-break and ideographic spaces") << QStringLiteral("\u00A0\u3000") << false;
    QTest::newRow("spaces around a name") << "  Bo " << true;
    QTest::newRow("a space inside a name") << "Mary Ann" << true;
}

// A name that is blank once its spaces are taken away is no name: the
// dialog asks the same player again, as for an empty field. Any other name
// is kept exactly as typed.
void SetupDialogsTest::blankNamesAreRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, isName);
    const QStringList names = enterNames([&](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("edtPlayerName"))->setText(typed);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
        m_driver->log << dialog->findChild<QLabel *>(QStringLiteral("lblPlayer"))->text();
    });
    QCOMPARE(m_driver->log, QStringList{isName ? "Player 2" : "Player 1"});
    // A refused blank leaves the first player unnamed until enterNames() fills in "Zed". An
    // accepted name comes back with its outer spaces, as in "  Bo ".
    QCOMPARE(names.value(0), isName ? typed : QStringLiteral("Zed"));
}

void SetupDialogsTest::nameLimit_data()
{
    QTest::addColumn<QStringList>("typed"); // one key press per entry
    QTest::addColumn<QString>("kept");
    const QStringList letters = QStringLiteral("M a x i m i l i a n u s").split(QLatin1Char(' '));
    QTest::newRow("a twelfth letter is refused") << letters << QStringLiteral("Maximilianu");
    QTest::newRow("eleven letters") << letters.mid(0, 11) << QStringLiteral("Maximilianu");
    // Each emoji takes two QString code units, so eleven take 22. A limit counted in code units,
    // as QLineEdit's maxLength is, would stop too early.
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("emoji count as one character each") << QStringList(12, smiley) << smiley.repeated(11);
    // Letters and signs of more than one code point count as one each too:
    // an accent typed as its own combining mark, a flag of two letters.
    const QString accented = QStringLiteral("e\u0301");
    // The letter and its mark are two code units in one entry. The twelfth entry must be refused
    // whole: a bare "e" left at the end would break the match with eleven repeats.
    QTest::newRow("accents typed apart") << QStringList(12, accented) << accented.repeated(11);
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7");
    QTest::newRow("flags of two code points") << QStringList(12, flag) << flag.repeated(11);
}

void SetupDialogsTest::nameLimit()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, kept);
    PlayerNameDialog dialog;
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtPlayerName"));
    // Every entry goes in as the text of a single key event. The key code is left unknown because
    // an emoji or an accented pair has no key of its own.
    for (const QString &key : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, key, Qt::NoModifier);
    QCOMPARE(edit->text(), kept);
}

QTEST_MAIN(SetupDialogsTest)
#include "tst_setupdialogs.moc"
