// SPDX-License-Identifier: GPL-3.0-or-later
// The reference picture of the board zoomed as `askwright --zoom 2` shows
// it: twice its size in device pixels, its pictures from their double-size
// drawings. A process of its own, since the zoom is set before the
// application exists. See tst_references for the pictures at the game's
// own size and how to write the references anew.

#include "fixtures.h"
#include "launchoptions.h"
#include "look.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quizboard.h"
#include "referencepictures.h"
#include "setupsteps.h"
#include "startup.h"

#include <QApplication>
#include <QFontInfo>
#include <QRadioButton>
#include <QTest>

namespace {
constexpr qreal Zoom = 2;
constexpr quint32 FixedClock = 4242;
} // namespace

class ReferencesZoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { ModalDriver::closeLeftovers(); }
    void boardWithQuestion();
};

void ReferencesZoomTest::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    InstallFontSubstitutes();
    QVERIFY(MovePointerAway());
    for (const QFont &font : {SansFont(11), SerifFont(13)})
        QVERIFY2(QFontInfo(font).family().startsWith(QStringLiteral("Liberation")),
                 "Liberation fonts are missing (Debian: fonts-liberation)");
    QCOMPARE(qApp->devicePixelRatio(), Zoom);
}

// A game of two, its first question shown.
void ReferencesZoomTest::boardWithQuestion()
{
    GameFolder folder(10);
    for (const QString &table : folder.dir().entryList({QStringLiteral("*.db")}))
        WriteTable(folder.dir(), table, ReferenceQuestions(table.chopped(3)));
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues, [] { return FixedClock; });
    ModalDriver driver;
    AddSetupSteps(driver, Setup(2, {0, 2, 4, 5, 6}, QStringLiteral("2"), {QStringLiteral("Ann"), QStringLiteral("Bea")}));
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    MainWindow *main = game.mainForm();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    game.board()->findChild<QWidget *>(QStringLiteral("RadioGrpCategories"))->findChildren<QRadioButton *>().first()->click();
    const QString failure = ReferencePictures().checkWindow(QStringLiteral("zoom2-board-question"), main, Zoom);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

int main(int argc, char *argv[])
{
    // Zoomed as the game's own start does it for --zoom 2, before the
    // application exists.
    ApplyZoom(ReadCommandLine({QStringLiteral("askwright"), QStringLiteral("--zoom"), QStringLiteral("2")}).options);
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    ReferencesZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_references_zoom.moc"
