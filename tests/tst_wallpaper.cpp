// SPDX-License-Identifier: GPL-3.0-or-later
// Wallpaper painting: tiles anchored at the inner rectangle, cut at the
// inner edges, never over the bevels; a plain captioned panel without a
// picture; a picture file read only once the panel needs it.
#include "wallpaper.h"

#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Paints a Wallpaper panel into an image and checks single pixels of it. The tile is one colour
// except for its top-left pixel, so a probe can tell where a tile begins and not just that one is
// there. The data rows give frame, size and probes; SetUp() applies the frame, Render() paints,
// and CheckProbes() or CountPixels() judges the result. The later tests cover what changes on a
// live panel: a new picture, a new size, and a picture file that is read late.
const QColor TileCorner = QColor(255, 0, 0); // the tile's top-left pixel
const QColor TileBody = QColor(0, 0, 255);   // the rest of the tile
const QColor PanelColor = QColor(0, 160, 0);
constexpr int TileSize = 10;

QImage Tile(QColor corner = TileCorner, QColor body = TileBody)
{
    QImage tile(TileSize, TileSize, QImage::Format_RGB32);
    tile.fill(body);
    tile.setPixelColor(0, 0, corner);
    return tile;
}

// What a probed pixel must show.
enum class Expect { Corner, Body, Panel, NotTile };

struct Probe
{
    QPoint at;
    Expect expect;
};
using Probes = QList<Probe>;

struct Frame
{
    Bevel outer;
    Bevel inner;
    int bevelWidth;
    int borderWidth;
};

void SetUp(Wallpaper &panel, const Frame &frame, QSize size)
{
    // Light, dark and text colours are fixed here, so that neither the bevels nor the caption can
    // match a tile colour, whatever palette the style brings.
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::darkGray);
    palette.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(palette);
    panel.setColor(PanelColor);
    panel.setBevels(frame.outer, frame.inner, frame.bevelWidth);
    panel.setBorderWidth(frame.borderWidth);
    panel.resize(size);
}

QImage Render(Wallpaper &panel)
{
    QImage image(panel.size(), QImage::Format_RGB32);
    // Magenta is neither a tile colour nor the panel's, so a pixel the panel leaves unpainted
    // fails a Corner, Body or Panel probe.
    image.fill(Qt::magenta);
    panel.render(&image);
    return image;
}

bool IsTileColor(QColor color)
{
    return color == TileCorner || color == TileBody;
}

// A failed QVERIFY2 marks the test as failed but returns from this helper alone, not from the test
// that called it. The later probes are then skipped, while code after the call would still run, so
// the tests call this last.
void CheckProbes(const QImage &image, const Probes &probes)
{
    for (const Probe &probe : probes) {
        const QColor color = image.pixelColor(probe.at);
        const QString where = QStringLiteral("pixel (%1,%2) is %3")
                                  .arg(probe.at.x())
                                  .arg(probe.at.y())
                                  .arg(color.name());
        switch (probe.expect) {
        case Expect::Corner:
            QVERIFY2(color == TileCorner, qPrintable(where + QStringLiteral(", expected the tile's corner")));
            break;
        case Expect::Body:
            QVERIFY2(color == TileBody, qPrintable(where + QStringLiteral(", expected the tile's body")));
            break;
        case Expect::Panel:
            QVERIFY2(color == PanelColor, qPrintable(where + QStringLiteral(", expected the panel colour")));
            break;
        // For bevel pixels, whose shade depends on the side and on raised or lowered: it matters
        // here only that no tile reaches them.
        case Expect::NotTile:
            QVERIFY2(!IsTileColor(color), qPrintable(where + QStringLiteral(", expected no tile here")));
            break;
        }
    }
}

int CountPixels(const QImage &image, const std::function<bool(QColor)> &matches)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += matches(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

const Frame RaisedRaised1{Bevel::Raised, Bevel::Raised, 1, 0}; // inset 2

// What befalls a panel given a picture file before its picture is looked at.
enum class Then { Shown, NothingElse, GivenPicture, GivenBrokenBitmap };

} // namespace

// Lets QTest columns and QFETCH carry these types. The macro has to stand at global scope, hence
// after the unnamed namespace and before the first use in the class's tests.
Q_DECLARE_METATYPE(Frame)
Q_DECLARE_METATYPE(Probes)
Q_DECLARE_METATYPE(Then)

class TestWallpaper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tiles_data();
    void tiles();
    void noTiles_data();
    void noTiles();
    void newPictureRepaints();
    void resizeKeepsAnchor();
    void pictureFile_data();
    void pictureFile();
};

void TestWallpaper::tiles_data()
{
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<QSize>("size");
    // Probes are in panel coordinates. In the row with a border, a 40 x 40 panel has its outer
    // bevel at 0-1, the border at 2-4, the inner bevel at 5-6 and tiles from 7 to 32. So (4,20)
    // shows the panel colour, (6,6) is bevel, and (32,32) is 5 pixels into the tile that starts at
    // (27,27).
    QTest::addColumn<Probes>("probes");

    // Inner rectangle (2,2)-(32,24): tiles start at x = 2, 12, 22, 32 and
    // y = 2, 12, 22; the last ones are cut at the inner edge.
    QTest::newRow("bevels of width 1") << RaisedRaised1 << QSize(35, 27)
                                       << Probes{{{2, 2}, Expect::Corner},   {{3, 2}, Expect::Body},
                                                 {{2, 3}, Expect::Body},     {{12, 2}, Expect::Corner},
                                                 {{2, 12}, Expect::Corner},  {{22, 22}, Expect::Corner},
                                                 {{32, 2}, Expect::Corner},  {{32, 24}, Expect::Body},
                                                 {{0, 0}, Expect::NotTile},  {{1, 1}, Expect::NotTile},
                                                 {{1, 10}, Expect::NotTile}, {{10, 1}, Expect::NotTile},
                                                 {{33, 2}, Expect::NotTile}, {{34, 26}, Expect::NotTile},
                                                 {{2, 25}, Expect::NotTile}, {{33, 25}, Expect::NotTile}};
    // Inset 2 + 3 + 2 = 7: the border in the panel colour stays free of tiles.
    QTest::newRow("wide bevels and a border")
        << Frame{Bevel::Raised, Bevel::Lowered, 2, 3} << QSize(40, 40)
        << Probes{{{7, 7}, Expect::Corner}, {{17, 7}, Expect::Corner}, {{7, 17}, Expect::Corner},
                  {{27, 27}, Expect::Corner}, {{32, 32}, Expect::Body}, {{3, 3}, Expect::Panel},
                  {{4, 20}, Expect::Panel}, {{6, 6}, Expect::NotTile}, {{33, 33}, Expect::NotTile},
                  {{36, 36}, Expect::Panel}};
    // A bevel of kind None takes no room even with a width of 1, so the inset is 0 and the tiles
    // start at x = 0, 10, 20 and y = 0, 10.
    QTest::newRow("no frame") << Frame{Bevel::None, Bevel::None, 1, 0} << QSize(25, 15)
                              << Probes{{{0, 0}, Expect::Corner}, {{10, 0}, Expect::Corner},
                                        {{20, 10}, Expect::Corner}, {{24, 14}, Expect::Body}};
    // One bevel of width 1 leaves (1,1)-(6,4), 6 x 4 pixels: a single tile, cut on the right and
    // at the bottom.
    QTest::newRow("smaller than one tile") << Frame{Bevel::Raised, Bevel::None, 1, 0} << QSize(8, 6)
                                           << Probes{{{1, 1}, Expect::Corner}, {{6, 4}, Expect::Body},
                                                     {{0, 0}, Expect::NotTile}, {{7, 5}, Expect::NotTile},
                                                     {{7, 1}, Expect::NotTile}, {{1, 5}, Expect::NotTile}};
}

void TestWallpaper::tiles()
{
    QFETCH(Frame, frame);
    QFETCH(QSize, size);
    QFETCH(Probes, probes);

    Wallpaper panel;
    SetUp(panel, frame, size);
    panel.setWallpaper(Tile());

    CheckProbes(Render(panel), probes);
}

void TestWallpaper::noTiles_data()
{
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withPicture");

    QTest::newRow("no picture") << RaisedRaised1 << QSize(120, 40) << false;
    // Inset 1 + 3 + 1 = 5 on each side, and 10 - 2 * 5 leaves exactly nothing.
    QTest::newRow("inset half the size") << Frame{Bevel::Raised, Bevel::Raised, 1, 3} << QSize(10, 10) << true;
    // The inset is 2 + 1 + 2 = 5: 50 pixels of width remain but no height, and one empty direction
    // is enough to rule out tiles.
    QTest::newRow("inset half the height") << Frame{Bevel::Raised, Bevel::Raised, 2, 1} << QSize(60, 10) << true;
    // Inset 2 + 4 + 2 = 8 gives 9 - 16 = -7, a negative size, which must not bring out a tile
    // either.
    QTest::newRow("inset beyond the size") << Frame{Bevel::Lowered, Bevel::Lowered, 2, 4} << QSize(9, 9) << true;
}

// Without a picture, or without room for one, the panel is a plain panel:
// its colour inside and its caption readable.
void TestWallpaper::noTiles()
{
    QFETCH(Frame, frame);
    QFETCH(QSize, size);
    QFETCH(bool, withPicture);

    Wallpaper panel;
    SetUp(panel, frame, size);
    panel.setCaption(QStringLiteral("Askwright"));
    if (withPicture)
        panel.setWallpaper(Tile());

    const QImage image = Render(panel);

    QCOMPARE(CountPixels(image, IsTileColor), 0);
    if (!withPicture) {
        QCOMPARE(image.pixelColor(3, 3), PanelColor);
        // Counts the black caption's pixels. The panel colour has a qGray of 160 * 16 / 32 = 80
        // and the bevel colours are lighter still, so below 60 there is just text; more than 10
        // such pixels means that a caption was drawn.
        QVERIFY(CountPixels(image, [](QColor color) { return qGray(color.rgb()) < 60; }) > 10);
    }
}

void TestWallpaper::newPictureRepaints()
{
    Wallpaper panel;
    SetUp(panel, RaisedRaised1, QSize(35, 27));
    panel.setWallpaper(Tile());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    int paints = 0;
    struct PaintCounter : QObject
    {
        int &paints;
        explicit PaintCounter(int &count) : paints(count) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(paints);
    panel.installEventFilter(&counter);

    const QColor yellow(255, 255, 0);
    const QColor cyan(0, 255, 255);
    panel.setWallpaper(Tile(yellow, cyan));

    // The repaint comes through the event loop, which QTRY_VERIFY keeps running while it waits. It
    // has to stand before Render(), because render() sends the panel a paint event of its own that
    // the filter would count.
    QTRY_VERIFY(paints > 0);
    const QImage image = Render(panel);
    QCOMPARE(image.pixelColor(2, 2), yellow);
    // (13,12) is one pixel right of the corner of the tile at (12,12), so it shows the body.
    QCOMPARE(image.pixelColor(13, 12), cyan);
    QCOMPARE(CountPixels(image, IsTileColor), 0);
}

void TestWallpaper::resizeKeepsAnchor()
{
    Wallpaper panel;
    SetUp(panel, RaisedRaised1, QSize(35, 27));
    panel.setWallpaper(Tile());
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    panel.resize(57, 43); // inner rectangle (2,2)-(54,40)

    // The last column starts at 2 + 5 * 10 = 52 and the last row at 2 + 3 * 10 = 32, so (54,40)
    // lies 2 across and 8 down in the last tile. At the old size, x ended at 32.
    CheckProbes(Render(panel), {{{2, 2}, Expect::Corner},
                                {{52, 2}, Expect::Corner},
                                {{2, 32}, Expect::Corner},
                                {{52, 32}, Expect::Corner},
                                {{54, 40}, Expect::Body},
                                {{55, 2}, Expect::NotTile},
                                {{2, 41}, Expect::NotTile},
                                {{1, 1}, Expect::NotTile}});
}

void TestWallpaper::pictureFile_data()
{
    QTest::addColumn<Then>("then");
    QTest::addColumn<QColor>("corner"); // the picture's top-left pixel in the end

    QTest::newRow("shown") << Then::Shown << TileCorner;
    QTest::newRow("only looked at") << Then::NothingElse << TileCorner;
    QTest::newRow("a picture given after it wins") << Then::GivenPicture << QColor(255, 255, 0);
    QTest::newRow("a broken bitmap after it keeps it") << Then::GivenBrokenBitmap << TileCorner;
}

void TestWallpaper::pictureFile()
{
    QFETCH(Then, then);
    QFETCH(QColor, corner);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tile.png"));
    Wallpaper panel;
    SetUp(panel, RaisedRaised1, QSize(35, 27));

    panel.setWallpaperFile(path);
    // Written only now: the panel must not read the file when it is given.
    QVERIFY(Tile().save(path));
    switch (then) {
    case Then::Shown:
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QVERIFY(QFile::remove(path)); // read once, and kept
        break;
    // The panel is not shown here, so Render() below is the first to need the file.
    case Then::NothingElse:
        break;
    case Then::GivenPicture:
        panel.setWallpaper(Tile(QColor(255, 255, 0), Qt::cyan));
        break;
    case Then::GivenBrokenBitmap: {
        const QString broken = folder.filePath(QStringLiteral("broken.bmp"));
        QFile file(broken);
        // The two letters open a bitmap file, but no header follows, so loading has to fail. That
        // failure must not drop the tile file still waiting to be read.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("BM") == 2);
        file.close();
        QVERIFY(!panel.loadBitmapFile(broken));
        break;
    }
    }

    // Painting is checked before wallpaper() is asked, so the pixel owes nothing to that call.
    // (2,2) is where the first tile starts inside the inset of 2.
    QCOMPARE(Render(panel).pixelColor(2, 2), corner);
    QCOMPARE(panel.wallpaper().pixelColor(0, 0), corner);
}

QTEST_MAIN(TestWallpaper)
#include "tst_wallpaper.moc"
