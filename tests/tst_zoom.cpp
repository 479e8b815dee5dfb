// SPDX-License-Identifier: GPL-3.0-or-later
// The game zoomed to twice its size, as `askwright --zoom 2` starts it (Qt's
// scale factor set before the application exists): every window opens at
// twice its size in device pixels with its pictures drawn at twice their
// size, and the board's pictures come from their "@2x" bitmaps. Also the
// zoom factors the command line takes.

#include "fixtures.h"
#include "help.h"
#include "launchoptions.h"
#include "mainwindow.h"
#include "modaldriver.h"
#include "quizboard.h"
#include "setupsteps.h"
#include "splashscreen.h"
#include "startup.h"
#include "wallpaper.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qreal Zoom = 2;

// The shortest game: five categories of two questions, one player.
const QString QuestionsPerCategory = QStringLiteral("2");
constexpr int GameQuestions = 10;

// "name WxH shown as WxH": a window's size and the size it is drawn at in
// device pixels.
QString Shown(const QString &name, QSize size, QSize device)
{
    return QStringLiteral("%1 %2x%3 shown as %4x%5")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(device.width())
        .arg(device.height());
}

QString Shown(QWidget *window)
{
    return Shown(window->objectName(), window->size(), window->grab().size());
}

// The pictures a window shows that are not drawn at twice their size:
// panel pictures, label pictures and button icons, by object name.
QStringList BlurredPictures(QWidget *window)
{
    QStringList blurred;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QList<qreal> ratios; // of the pictures it shows
        if (auto *panel = qobject_cast<Wallpaper *>(widget); panel && !panel->wallpaper().isNull())
            ratios << panel->wallpaper().devicePixelRatio();
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->pixmap().isNull())
            ratios << label->pixmap().devicePixelRatio();
        if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->icon().isNull()) {
            const QSize size = button->iconSize();
            ratios << qreal(button->icon().pixmap(size, Zoom).width()) / size.width();
        }
        if (!ratios.isEmpty() && ratios.count(Zoom) != ratios.size())
            blurred << widget->objectName();
    }
    return blurred;
}

QList<QRadioButton *> Entries(QWidget *board, const QString &group)
{
    return board->findChild<QWidget *>(group)->findChildren<QRadioButton *>();
}

void ChooseFirstCategory(QWidget *board)
{
    Entries(board, QStringLiteral("RadioGrpCategories")).first()->click();
}

// Answers the question on the board right and goes on.
void AnswerRight(QWidget *board)
{
    for (QRadioButton *answer : Entries(board, QStringLiteral("RadioGrpAnswers"))) {
        if (answer->text().startsWith(QStringLiteral("Right")))
            answer->click();
    }
    board->findChild<QAbstractButton *>(QStringLiteral("BitBtn1"))->click();
}

QImage Bitmap(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

const QImage NormalPicture = Checkerboard(6, Qt::darkRed, Qt::yellow);
const QImage DoublePicture = Checkerboard(12, Qt::darkBlue, Qt::cyan);

} // namespace

class ZoomTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ModalDriver::closeLeftovers(); }
    void zoomOption_data();
    void zoomOption();
    void zoomSetsScaleFactorOnlyWhenGiven();
    void windowsOpenAtTwiceTheirSize();
    void boardPicturesAtDoubleSize();
    void helpFitsOnTheScreen_data();
    void helpFitsOnTheScreen();
    void doubleSizeBitmapOrNormal_data();
    void doubleSizeBitmapOrNormal();
};

void ZoomTest::zoomOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("zoom");    // 0: no zoom
    QTest::addColumn<int>("exitStatus"); // -1: the game goes on

    QTest::newRow("no zoom") << QStringList{} << 0.0 << -1;
    QTest::newRow("2") << QStringList{"--zoom", "2"} << 2.0 << -1;
    QTest::newRow("fraction") << QStringList{"--zoom=1.5"} << 1.5 << -1;
    QTest::newRow("smallest") << QStringList{"--zoom", "1"} << 1.0 << -1;
    QTest::newRow("largest") << QStringList{"--zoom", "4"} << 4.0 << -1;
    QTest::newRow("below 1") << QStringList{"--zoom", "0.5"} << 0.0 << 2;
    QTest::newRow("above 4") << QStringList{"--zoom", "4.01"} << 0.0 << 2;
    QTest::newRow("decimal comma") << QStringList{"--zoom", "1,5"} << 0.0 << 2;
    QTest::newRow("a word") << QStringList{"--zoom", "double"} << 0.0 << 2;
    QTest::newRow("not a number") << QStringList{"--zoom", "nan"} << 0.0 << 2;
    QTest::newRow("no factor") << QStringList{"--zoom"} << 0.0 << 2;
}

void ZoomTest::zoomOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, zoom);
    QFETCH(int, exitStatus);

    const LaunchRequest request = ReadCommandLine(QStringList{QStringLiteral("askwright")} + arguments);

    QCOMPARE(request.exitStatus.value_or(-1), exitStatus);
    QCOMPARE(request.options.zoom.value_or(0.0), zoom);
}

void ZoomTest::zoomSetsScaleFactorOnlyWhenGiven()
{
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", "1.25"); // the player's own
    ApplyZoom(ReadCommandLine({QStringLiteral("askwright")}).options);
    const QByteArray withoutZoom = qgetenv("QT_SCALE_FACTOR");
    ApplyZoom(ReadCommandLine({QStringLiteral("askwright"), QStringLiteral("--zoom"), QStringLiteral("1.5")}).options);
    const QByteArray withZoom = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", before);

    QCOMPARE(withoutZoom, QByteArray("1.25"));
    QCOMPARE(withZoom, QByteArray("1.5"));
}

// A whole short game: the splash screen, the three set-up dialogs, the main
// window, a message box, the About box and the statistics window.
void ZoomTest::windowsOpenAtTwiceTheirSize()
{
    QStringList shown;
    QStringList blurred;
    auto record = [&](QWidget *window) {
        shown << Shown(window);
        blurred << BlurredPictures(window);
    };

    SplashScreen splash;
    splash.showNow();
    record(&splash);
    splash.close();

    GameFolder folder;
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues, [] { return quint32(4242); });
    ModalDriver driver;
    QStringList setupLog;
    const SetupAnswers setup = Setup(1, {0, 1, 2, 3, 4}, QuestionsPerCategory, {"Ann"});
    for (const ModalDriver::Step &step : SetupSteps(setup, &setupLog)) {
        driver.then([&, step](QWidget *dialog) {
            record(dialog);
            step(dialog);
        });
    }
    QVERIFY(game.start());
    QVERIFY(driver.finished());
    MainWindow *main = game.mainForm();
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    record(main);

    bool boxAtTwice = false;
    bool boxIconAtTwice = false;
    driver.then(QStringLiteral("Confirm"), [&](QWidget *window) {
        auto *box = qobject_cast<QMessageBox *>(window);
        boxAtTwice = box->grab().size() == box->size() * Zoom;
        boxIconAtTwice = box->icon() == QMessageBox::Question && box->iconPixmap().devicePixelRatio() == Zoom
                         && box->iconPixmap().size() == QSize(64, 64);
        ClickBoxButton(box, QStringLiteral("&No"));
    });
    main->findChild<QAction *>(QStringLiteral("FileNewItem"))->trigger();
    driver.then(QStringLiteral("frmAboutBox"), [&](QWidget *about) {
        record(about);
        Click(about, QStringLiteral("OKButton"));
    });
    main->findChild<QAction *>(QStringLiteral("HelpAboutItem"))->trigger();

    driver.then(QStringLiteral("frmStats"), [&](QWidget *stats) {
        record(stats);
        Click(stats, QStringLiteral("BitBtn1"));
    });
    for (int question = 0; question < GameQuestions; ++question) {
        ChooseFirstCategory(game.board());
        AnswerRight(game.board());
    }
    QVERIFY(driver.finished());

    QCOMPARE(shown, (QStringList{Shown("frmSplashScreen", {250, 156}, {500, 312}),
                                 Shown("frmGameType", {296, 145}, {592, 290}),
                                 Shown("frmCategories", {363, 206}, {726, 412}),
                                 Shown("frmPlayerName", {304, 176}, {608, 352}),
                                 Shown("MainForm", {640, 480}, {1280, 960}),
                                 Shown("frmAboutBox", {258, 207}, {516, 414}),
                                 Shown("frmStats", {314, 201}, {628, 402})}));
    QVERIFY(boxAtTwice);
    QVERIFY(boxIconAtTwice);
    QCOMPARE(blurred, QStringList{});
}

// The board's background repeats its twice-as-large tile without gaps, and
// the board shows the chosen category's picture, and at the end of the game
// the end-of-game picture, from their twice-as-large bitmaps, pixel for
// pixel.
void ZoomTest::boardPicturesAtDoubleSize()
{
    GameFolder folder;
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues, [] { return quint32(4242); });
    ModalDriver driver;
    AddSetupSteps(driver, Setup(1, {0, 1, 2, 3, 4}, QuestionsPerCategory, {"Ann"}));
    QVERIFY(game.start());
    game.mainForm()->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.mainForm()));
    auto *background = game.board()->findChild<Wallpaper *>(QStringLiteral("Wallpaper"));
    QImage backgroundDrawn(background->size() * Zoom, QImage::Format_RGB32);
    backgroundDrawn.setDevicePixelRatio(Zoom);
    background->render(&backgroundDrawn, {}, {}, QWidget::DrawWindowBackground); // without its controls
    const QImage tile = QImage(QStringLiteral(":/images/board-tile@2x.png")).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(backgroundDrawn.copy(QRect(QPoint(0, 0), tile.size())), tile);
    QCOMPARE(backgroundDrawn.copy(QRect(QPoint(tile.width(), 0), tile.size())), tile);

    auto *picture = game.board()->findChild<Wallpaper *>(QStringLiteral("Wallpaper1"));
    // The panel's inside, in device pixels, shows the picture's top left.
    const int inset = picture->frameInset() * Zoom;
    const QRect inside(inset, inset, picture->width() * Zoom - 2 * inset, picture->height() * Zoom - 2 * inset);
    auto drawnPicture = [&] { return picture->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inside); };
    auto bitmapPart = [&](const QString &name) {
        return Bitmap(folder.path(name)).copy(inside.translated(-inset, -inset));
    };

    ChooseFirstCategory(game.board());
    QCOMPARE(picture->wallpaper().devicePixelRatio(), Zoom);
    QCOMPARE(drawnPicture(), bitmapPart(QStringLiteral("ArtsLiterature@2x.bmp")));

    driver.then(QStringLiteral("frmStats"), [](QWidget *stats) { Click(stats, QStringLiteral("BitBtn1")); });
    AnswerRight(game.board());
    for (int question = 1; question < GameQuestions; ++question) {
        ChooseFirstCategory(game.board());
        AnswerRight(game.board());
    }
    QVERIFY(driver.finished());
    QCOMPARE(drawnPicture(), bitmapPart(QStringLiteral("success@2x.bmp")));
}

// Which picture a panel shows for Leaves.bmp with its "@2x" double beside it
// in various states: the double only when it is sound and fits, otherwise
// the normal one without a word; a missing normal picture warns as always.
void ZoomTest::helpFitsOnTheScreen_data()
{
    QTest::addColumn<bool>("movedAway"); // opened again after being moved partly off the screen
    QTest::newRow("opened") << false;
    QTest::newRow("opened again after a move") << true;
}

// Zoomed, the help window at its own size is larger than the screen (the
// offscreen screen of 800 x 600 pixels is 400 x 300 zoomed): it opens within
// the screen's free area, with its Close button on the screen.
void ZoomTest::helpFitsOnTheScreen()
{
    QFETCH(bool, movedAway);
    GameFolder folder;
    RecordingCuePlayer cues;
    AskwrightGame game(folder.dir(), cues, [] { return quint32(4242); });
    ModalDriver driver;
    AddSetupSteps(driver, SetupAnswers());
    QVERIFY(game.start());
    MainWindow *main = game.mainForm();
    main->show();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    const QRect room = main->screen()->availableGeometry();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QWidget *help = game.help().window();
    QVERIFY(help && help->isVisible());
    if (movedAway) {
        help->close();
        help->move(room.bottomRight() - QPoint(50, 50));
        QApplication::setActiveWindow(main);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(help->isVisible());
    }

    auto *close = help->findChild<QDialogButtonBox *>(QStringLiteral("HelpButtons"))->button(QDialogButtonBox::Close);
    const QRect frame = help->frameGeometry();
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1, its frame at (%2, %3), on a screen of %4x%5")
                                                  .arg(Shown(help))
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(room.width())
                                                  .arg(room.height())));
    QVERIFY(close->isVisible());
    QVERIFY(room.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
    help->close();
}

void ZoomTest::doubleSizeBitmapOrNormal_data()
{
    QTest::addColumn<QString>("normalName"); // empty: no normal picture
    QTest::addColumn<QString>("doubleName");
    QTest::addColumn<QByteArray>("doubleContent");
    QTest::addColumn<QString>("shows"); // "double", "normal" or "before"
    QTest::addColumn<bool>("warns");

    const QByteArray bitmap = BitmapBytes(DoublePicture);
    const QByteArray otherSize = BitmapBytes(Checkerboard(10, Qt::darkBlue, Qt::cyan));
    const QString leaves = QStringLiteral("Leaves.bmp");
    const QString twin = QStringLiteral("Leaves@2x.bmp");
    QTest::newRow("double beside it") << leaves << twin << bitmap << "double" << false;
    QTest::newRow("double in other letter case") << leaves << "LEAVES@2X.BMP" << bitmap << "double" << false;
    QTest::newRow("no double") << leaves << QString() << QByteArray() << "normal" << false;
    QTest::newRow("double is text") << leaves << twin << QByteArray("BM but no picture\n") << "normal" << false;
    QTest::newRow("double cut in half") << leaves << twin << bitmap.left(bitmap.size() / 2) << "normal" << false;
    QTest::newRow("double of another size") << leaves << twin << otherSize << "normal" << false;
    QTest::newRow("double without the normal") << QString() << twin << bitmap << "before" << true;
}

void ZoomTest::doubleSizeBitmapOrNormal()
{
    QFETCH(QString, normalName);
    QFETCH(QString, doubleName);
    QFETCH(QByteArray, doubleContent);
    QFETCH(QString, shows);
    QFETCH(bool, warns);

    QTemporaryDir dir;
    if (!normalName.isEmpty())
        WriteFile(dir.filePath(normalName), BitmapBytes(NormalPicture));
    if (!doubleName.isEmpty())
        WriteFile(dir.filePath(doubleName), doubleContent);
    RecordingCuePlayer cues;
    QStringList warnings;
    Media media(QDir(dir.path()), cues, [&](const QString &text, HelpTopic) { warnings << text; });
    Wallpaper panel;
    const QImage before = Checkerboard(4, Qt::black, Qt::white);
    panel.setWallpaper(before);

    media.LoadPanelPicture(&panel, QStringLiteral("Leaves.bmp"), QStringLiteral("Leaves.bmp is missing"), HelpTopic::None);

    const QImage shown = panel.wallpaper();
    QCOMPARE(warnings, warns ? QStringList{"Leaves.bmp is missing"} : QStringList{});
    QImage expected = shows == QLatin1String("double") ? DoublePicture
                      : shows == QLatin1String("normal") ? NormalPicture
                                                         : before;
    if (shows == QLatin1String("double"))
        expected.setDevicePixelRatio(Zoom); // shown at the normal one's size
    // QImage's comparison covers the device pixel ratio too.
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
}

int main(int argc, char *argv[])
{
    // Zoomed as the game's own start does it for --zoom 2, before the
    // application exists.
    ApplyZoom(ReadCommandLine({QStringLiteral("askwright"), QStringLiteral("--zoom"), QStringLiteral("2")}).options);
    QApplication app(argc, argv);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zoom.moc"
