// SPDX-License-Identifier: GPL-3.0-or-later
//
// askwright-mediagen draws every picture and synthesizes every sound cue of
// Askwright, the family desktop trivia game, and writes them into the
// repository folder given as the only argument:
//
//   ui/images/  window background tiles, the quiz board's start picture,
//               the program icon and the button glyphs (PNG, compiled in)
//   data/       the category pictures, Leaves.bmp and success.bmp (BMP) and
//               the five sound cues (16-bit mono PCM WAV), read at run time
//
// The output is deterministic: every random choice comes from a fixed seed,
// nothing depends on the clock.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// ===========================================================================
// Determinism helpers
// ===========================================================================

// A tiny random generator with a fixed algorithm (SplitMix64), so the pictures are
// the same with every compiler and standard library.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t state_;
};

// Value noise on a lattice that wraps around, so it repeats exactly once
// across a tile: the value at the right edge continues the left edge.
class PeriodicNoise
{
public:
    PeriodicNoise(int cellsX, int cellsY, Rng &rng)
        : cellsX_(cellsX), cellsY_(cellsY), values_(static_cast<size_t>(cellsX * cellsY))
    {
        for (double &v : values_)
            v = rng.range(-1.0, 1.0);
    }

    // u and v are positions as fractions of the tile; the noise repeats at 1.
    double at(double u, double v) const
    {
        const double x = u * cellsX_;
        const double y = v * cellsY_;
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const double fx = fade(x - x0);
        const double fy = fade(y - y0);
        const double top = lerp(value(x0, y0), value(x0 + 1, y0), fx);
        const double bottom = lerp(value(x0, y0 + 1), value(x0 + 1, y0 + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    static double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static double lerp(double a, double b, double t) { return a + (b - a) * t; }
    double value(int i, int j) const
    {
        i = ((i % cellsX_) + cellsX_) % cellsX_;
        j = ((j % cellsY_) + cellsY_) % cellsY_;
        return values_[static_cast<size_t>(j * cellsX_ + i)];
    }

    int cellsX_;
    int cellsY_;
    std::vector<double> values_;
};

// ===========================================================================
// Drawing helpers
// ===========================================================================

// The shared colours: the icon's blue and a warm gold accent.
namespace Palette {
const QColor blueLight(0x62, 0xB4, 0xF7);
const QColor blue(0x2D, 0x7F, 0xDC);
const QColor blueDark(0x1A, 0x57, 0xB0);
const QColor outline(0x0F, 0x3B, 0x7A);
const QColor goldLight(0xFF, 0xE0, 0x7A);
const QColor gold(0xFF, 0xBE, 0x2E);
const QColor goldDark(0xB9, 0x72, 0x00);
const QColor greenLight(0x7C, 0xDB, 0x72);
const QColor green(0x3A, 0xA8, 0x45);
const QColor greenDark(0x1C, 0x6B, 0x27);
} // namespace Palette

QColor mixColor(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QFont appFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest bold font (not above maxPixels) whose text fits into width.
QFont fittingFont(const QString &text, double width, double maxPixels)
{
    for (double px = maxPixels; px > 6; px -= 0.5) {
        QFont font = appFont(px, true);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return appFont(6, true);
}

// Outline of text, scaled and centred to fit into box with its proportions.
QPainterPath textPath(const QString &text, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, appFont(200, true), text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

// Path set operations done at a large scale: Qt turns curves into straight
// segments for them, and in unit coordinates those would show as corners.
QPainterPath combinePaths(const QPainterPath &a, const QPainterPath &b, bool unite)
{
    const QTransform up = QTransform::fromScale(1000, 1000);
    const QTransform down = QTransform::fromScale(0.001, 0.001);
    const QPainterPath big = unite ? up.map(a).united(up.map(b)) : up.map(a).subtracted(up.map(b));
    return down.map(big.simplified());
}

QPainterPath unitePaths(const QPainterPath &a, const QPainterPath &b)
{
    return combinePaths(a, b, true);
}

QPainterPath subtractPath(const QPainterPath &a, const QPainterPath &b)
{
    return combinePaths(a, b, false);
}

// A star with the given number of points, centred on the origin, one point up.
QPainterPath starPath(double outer, double inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = -kPi / 2 + i * kPi / points;
        const QPointF p(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A four-pointed twinkle with curved sides, centred on the origin.
QPainterPath sparklePath(double r)
{
    QPainterPath path;
    path.moveTo(0, -r);
    path.quadTo(0, 0, r, 0);
    path.quadTo(0, 0, 0, r);
    path.quadTo(0, 0, -r, 0);
    path.quadTo(0, 0, 0, -r);
    path.closeSubpath();
    return path;
}

// A smooth closed curve through the given points (Catmull-Rom splines).
QPainterPath smoothClosedPath(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    const size_t n = pts.size();
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF &p0 = pts[(i + n - 1) % n];
        const QPointF &p1 = pts[i];
        const QPointF &p2 = pts[(i + 1) % n];
        const QPointF &p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A soft copy of a layer's silhouette in one colour (box blur, three passes).
QImage blurredSilhouette(const QImage &layer, int radius, const QColor &color)
{
    const int w = layer.width();
    const int h = layer.height();
    std::vector<double> a(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<size_t>(y * w + x)] = qAlpha(layer.pixel(x, y)) / 255.0;

    auto pass = [&](bool horizontal) {
        std::vector<double> out(a.size());
        const int len = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> double & {
                i = std::clamp(i, 0, len - 1);
                return horizontal ? a[static_cast<size_t>(line * w + i)]
                                  : a[static_cast<size_t>(i * w + line)];
            };
            for (int i = 0; i < len; ++i) {
                double sum = 0;
                for (int k = -radius; k <= radius; ++k)
                    sum += at(i + k);
                const size_t idx = horizontal ? static_cast<size_t>(line * w + i)
                                              : static_cast<size_t>(i * w + line);
                out[idx] = sum / (2 * radius + 1);
            }
        }
        a.swap(out);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }

    QImage shadow(layer.size(), QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int alpha = static_cast<int>(std::lround(a[static_cast<size_t>(y * w + x)]
                                                           * color.alpha()));
            shadow.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), alpha));
        }
    return shadow;
}

// Draws a motif with a soft drop shadow below it, which lifts it off the
// background.
void drawWithShadow(QPainter &p, const std::function<void(QPainter &)> &draw,
                    QPointF offset = {1.0, 1.5}, int blur = 1, int opacity = 90)
{
    QImage layer = transparentImage(QSize(p.device()->width(), p.device()->height()));
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        draw(lp);
    }
    p.drawImage(offset, blurredSilhouette(layer, blur, QColor(0, 0, 0, opacity)));
    p.drawImage(0, 0, layer);
}

// Renders a drawing made in unit coordinates (0..1 both ways) at size x size
// pixels. The drawing gets the width of one pixel in units, for pen widths.
QImage renderUnit(int size, const std::function<void(QPainter &, double)> &draw)
{
    QImage image = transparentImage(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size, size);
    draw(p, 1.0 / size);
    return image;
}

// Runs a unit-coordinate drawing inside box (a square) of the current painter.
void drawInBox(QPainter &p, const QRectF &box, const std::function<void(QPainter &, double)> &draw)
{
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    draw(p, 1.0 / box.width());
    p.restore();
}

// The "disabled" look of a glyph: grey, lighter and faded.
QImage disabledVersion(const QImage &glyph)
{
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int lum = qGray(c);
            const int grey = 120 + lum * 100 / 255;
            out.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(c) * 55 / 100));
        }
    return out;
}

// ===========================================================================
// Window background tiles
// ===========================================================================

// A light, paper-like texture that repeats seamlessly: the base colour gently
// clouded by tileable noise, with a faint even grain.
QImage paperTexture(QSize size, const QColor &base, std::uint64_t seed, double cloud = 6.0,
                    double grain = 1.6)
{
    Rng rng(seed);
    struct Octave { int period; double weight; };
    const Octave octaves[] = {{120, 0.50}, {60, 0.27}, {30, 0.15}, {12, 0.08}};
    std::vector<PeriodicNoise> noises;
    for (const Octave &o : octaves) {
        const int cx = std::max(1, static_cast<int>(std::lround(size.width() / double(o.period))));
        const int cy = std::max(1, static_cast<int>(std::lround(size.height() / double(o.period))));
        noises.emplace_back(cx, cy, rng);
    }

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const double u = x / double(size.width());
            const double v = y / double(size.height());
            double n = 0;
            for (size_t i = 0; i < noises.size(); ++i)
                n += octaves[i].weight * noises[i].at(u, v);
            const double shift = n * cloud * 1.6 + rng.range(-grain, grain);
            // Darker spots turn slightly warm, like aged paper.
            auto channel = [&](int c, double warmth) {
                return std::clamp(static_cast<int>(std::lround(c + shift * warmth)), 0, 255);
            };
            image.setPixel(x, y, qRgb(channel(base.red(), 0.85), channel(base.green(), 1.0),
                                      channel(base.blue(), 1.2)));
        }
    }
    return image;
}

// Draws one spot of a tile's pattern, repeated across the tile's edges so that
// a shape crossing an edge continues on the opposite edge.
void drawWrapped(QPainter &p, QSize tile, QPointF at, const std::function<void(QPainter &)> &draw)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            p.save();
            p.translate(at + QPointF(dx * tile.width(), dy * tile.height()));
            draw(p);
            p.restore();
        }
}

// Evenly spread, gently jittered spots: one per cell of a cols x rows grid,
// every other row shifted by half a cell.
std::vector<QPointF> scatter(QSize tile, int cols, int rows, Rng &rng, double jitter = 0.22)
{
    std::vector<QPointF> spots;
    const double cw = tile.width() / double(cols);
    const double ch = tile.height() / double(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double shift = (r % 2) ? 0.5 : 0.0;
            spots.emplace_back((c + 0.5 + shift + rng.range(-jitter, jitter)) * cw,
                               (r + 0.5 + rng.range(-jitter, jitter)) * ch);
        }
    return spots;
}

// Splash window and About box: pale sky-blue paper with faint, gently tilted
// question marks and small twinkles.
QImage splashTile()
{
    const QSize size(128, 128);
    QImage image = paperTexture(size, QColor(0xDC, 0xEA, 0xF7), 101);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(102);
    const QColor mark(0x9F, 0xC3, 0xE6, 58);
    int i = 0;
    for (const QPointF &at : scatter(size, 2, 2, rng, 0.12)) {
        const double angle = (i++ % 2 ? 14 : -12) + rng.range(-4, 4);
        drawWrapped(p, size, at, [&](QPainter &q) {
            q.rotate(angle);
            q.fillPath(textPath(QStringLiteral("?"), QRectF(-11, -17, 22, 34)), mark);
        });
    }
    const QColor twinkle(0xFF, 0xFF, 0xFF, 150);
    for (const QPointF &at : scatter(size, 2, 2, rng, 0.1)) {
        const QPointF spot = at + QPointF(size.width() / 4.0, size.height() / 4.0);
        drawWrapped(p, size, spot, [&](QPainter &q) { q.fillPath(sparklePath(5.5), twinkle); });
    }
    return image;
}

// Game type window: warm parchment with a faint scatter of small twinkles.
QImage gameTypeTile()
{
    const QSize size(294, 144);
    QImage image = paperTexture(size, QColor(0xF5, 0xEC, 0xD7), 201);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(202);
    const QColor mark(0xD9, 0xC3, 0x94, 80);
    for (const QPointF &at : scatter(size, 6, 3, rng)) {
        const double r = rng.range(4.0, 6.5);
        drawWrapped(p, size, at, [&](QPainter &q) { q.fillPath(sparklePath(r), mark); });
    }
    return image;
}

// Category choice window: pale mint paper with faint small rings.
QImage categoriesTile()
{
    const QSize size(363, 240);
    QImage image = paperTexture(size, QColor(0xE3, 0xF0, 0xE0), 301);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(302);
    const QPen ring(QColor(0xA8, 0xCB, 0xA0, 85), 1.6);
    for (const QPointF &at : scatter(size, 6, 4, rng)) {
        const double r = rng.range(4.0, 7.0);
        drawWrapped(p, size, at, [&](QPainter &q) {
            q.setPen(ring);
            q.setBrush(Qt::NoBrush);
            q.drawEllipse(QPointF(0, 0), r, r);
        });
    }
    return image;
}

// Player names window: pale peach paper with faint little five-pointed stars.
QImage playerNameTile()
{
    const QSize size(306, 184);
    QImage image = paperTexture(size, QColor(0xF7, 0xE7, 0xDC), 401);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(402);
    const QColor mark(0xE6, 0xBF, 0xA6, 80);
    for (const QPointF &at : scatter(size, 6, 4, rng)) {
        const double r = rng.range(4.5, 6.5);
        const double angle = rng.range(-20, 20);
        drawWrapped(p, size, at, [&](QPainter &q) {
            q.rotate(angle);
            q.fillPath(starPath(r, r * 0.45), mark);
        });
    }
    return image;
}

// Quiz board: pale blue-grey paper with a faint diamond lattice and a tiny
// dot where the lines cross.
QImage boardTile()
{
    const QSize size(210, 210);
    QImage image = paperTexture(size, QColor(0xE7, 0xEE, 0xF5), 501);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double step = 70;  // divides 210, so the lattice repeats exactly
    p.setPen(QPen(QColor(0xB6, 0xC8, 0xDB, 70), 1.0));
    for (double k = -size.height(); k <= size.width() + size.height(); k += step) {
        p.drawLine(QPointF(k, 0), QPointF(k + size.height(), size.height()));
        p.drawLine(QPointF(k, 0), QPointF(k - size.height(), size.height()));
    }
    const QColor dot(0xA9, 0xBE, 0xD6, 90);
    for (double y = 0; y < size.height(); y += step / 2)
        for (double x = (int(y / (step / 2)) % 2) ? step / 2 : 0; x < size.width(); x += step)
            drawWrapped(p, size, QPointF(x, y), [&](QPainter &q) {
                q.setPen(Qt::NoPen);
                q.setBrush(dot);
                q.drawEllipse(QPointF(0, 0), 2.0, 2.0);
            });
    return image;
}

// Statistics window: pale lavender paper ruled with faint ledger lines.
QImage statsTile()
{
    const QSize size(300, 189);
    QImage image = paperTexture(size, QColor(0xED, 0xE8, 0xF4), 601);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double step = 27;  // divides 189, so the lines repeat exactly
    p.setPen(QPen(QColor(0xC2, 0xB6, 0xD8, 75), 1.0));
    for (double y = step - 0.5; y < size.height(); y += step)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    Rng rng(602);
    const QColor mark(0xC8, 0xBC, 0xDC, 80);
    for (const QPointF &at : scatter(size, 5, 3, rng)) {
        const QPointF spot(at.x(), std::round(at.y() / step) * step - 13.5);
        drawWrapped(p, size, spot, [&](QPainter &q) { q.fillPath(sparklePath(4.5), mark); });
    }
    return image;
}

// ===========================================================================
// The Askwright badge: program icon and shared glyph style
// ===========================================================================

// The badge's outline in unit coordinates: a rounded speech bubble with a
// short tail at the lower left.
QPainterPath bubblePath(const QRectF &body)
{
    QPainterPath bubble;
    const double r = body.width() * 0.22;
    bubble.addRoundedRect(body, r, r);
    QPainterPath tail;
    const double x = body.left();
    const double w = body.width();
    const double bottom = body.bottom();
    tail.moveTo(x + w * 0.20, bottom - w * 0.12);
    tail.quadTo(x + w * 0.21, bottom + w * 0.12, x + w * 0.06, bottom + w * 0.20);
    tail.quadTo(x + w * 0.32, bottom + w * 0.17, x + w * 0.50, bottom - w * 0.10);
    tail.closeSubpath();
    return unitePaths(bubble, tail);
}

// Fills a shape in the icon's style: a top-to-bottom blue gradient, a soft
// gloss on the upper half and a dark blue rim.
void paintBlueBadgeShape(QPainter &p, const QPainterPath &shape, double px)
{
    const QRectF b = shape.boundingRect();
    QLinearGradient fill(b.topLeft(), b.bottomLeft());
    fill.setColorAt(0.0, Palette::blueLight);
    fill.setColorAt(1.0, Palette::blueDark);
    p.fillPath(shape, fill);

    p.save();
    p.setClipPath(shape);
    QRadialGradient gloss(QPointF(b.center().x(), b.top()), b.width() * 0.7);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(b, gloss);
    p.restore();

    const double rim = std::max(px, 0.028);
    p.strokePath(shape, QPen(Palette::outline, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A white symbol with a slight dark-blue shadow below it (shadow only when
// there is room for it).
void paintWhiteSymbol(QPainter &p, const QPainterPath &symbol, double px)
{
    if (px < 1.0 / 30)
        p.fillPath(symbol.translated(0, std::max(px, 0.02)), QColor(0x0B, 0x2E, 0x66, 110));
    p.fillPath(symbol, Qt::white);
}

// The program icon: a blue speech-bubble badge holding a bold white question
// mark. The same drawing serves every size, the help glyph and the board's
// start picture.
void drawBadge(QPainter &p, double px)
{
    paintBlueBadgeShape(p, bubblePath(QRectF(0.04, 0.04, 0.92, 0.74)), px);
    paintWhiteSymbol(p, textPath(QStringLiteral("?"), QRectF(0.30, 0.11, 0.40, 0.60)), px);
}

QImage iconImage(int size)
{
    return renderUnit(size, drawBadge);
}

// ===========================================================================
// Speed-button and button glyphs
// ===========================================================================

// New game: a gold star with a small blue twinkle beside it.
void drawNewGameGlyph(QPainter &p, double px)
{
    const QPainterPath star = starPath(0.47, 0.215).translated(0.46, 0.55);
    QLinearGradient fill(QPointF(0, 0.1), QPointF(0, 1.0));
    fill.setColorAt(0.0, Palette::goldLight);
    fill.setColorAt(1.0, Palette::gold);
    p.fillPath(star, fill);
    p.strokePath(star, QPen(Palette::goldDark, std::max(px, 0.03), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    const QPainterPath twinkle = sparklePath(0.17).translated(0.83, 0.17);
    p.fillPath(twinkle, Palette::blue);
}

// Help: the program's badge, a speech bubble with a question mark.
void drawHelpGlyph(QPainter &p, double px)
{
    drawBadge(p, px);
}

// About: a blue disc with a white lower-case "i".
void drawAboutGlyph(QPainter &p, double px)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(0.5, 0.5), 0.46, 0.46);
    paintBlueBadgeShape(p, disc, px);
    QPainterPath letter;
    letter.addEllipse(QPointF(0.5, 0.27), 0.085, 0.085);
    letter.addRoundedRect(QRectF(0.415, 0.41, 0.17, 0.39), 0.04, 0.04);
    paintWhiteSymbol(p, letter, px);
}

// Exit: a half-open blue door in its frame with a gold arrow pointing out.
void drawExitGlyph(QPainter &p, double px)
{
    const double pen = std::max(px, 0.03);
    const QRectF frame(0.08, 0.05, 0.50, 0.90);
    p.fillRect(frame, QColor(0x2A, 0x35, 0x4A));
    p.setPen(QPen(Palette::outline, pen));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);

    QPainterPath door;
    door.moveTo(0.08, 0.05);
    door.lineTo(0.40, 0.14);
    door.lineTo(0.40, 0.86);
    door.lineTo(0.08, 0.95);
    door.closeSubpath();
    paintBlueBadgeShape(p, door, px);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::gold);
    p.drawEllipse(QPointF(0.33, 0.52), 0.045, 0.045);

    QPainterPath arrow;
    arrow.moveTo(0.44, 0.41);
    arrow.lineTo(0.70, 0.41);
    arrow.lineTo(0.70, 0.24);
    arrow.lineTo(0.97, 0.50);
    arrow.lineTo(0.70, 0.76);
    arrow.lineTo(0.70, 0.59);
    arrow.lineTo(0.44, 0.59);
    arrow.closeSubpath();
    QLinearGradient fill(QPointF(0, 0.24), QPointF(0, 0.76));
    fill.setColorAt(0.0, Palette::goldLight);
    fill.setColorAt(1.0, Palette::gold);
    p.fillPath(arrow, fill);
    p.strokePath(arrow, QPen(Palette::goldDark, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Play: a green triangle with rounded corners, pointing right.
void drawPlayGlyph(QPainter &p, double px)
{
    QPainterPath triangle;
    triangle.moveTo(0.22, 0.14);
    triangle.lineTo(0.86, 0.50);
    triangle.lineTo(0.22, 0.86);
    triangle.closeSubpath();
    QPainterPathStroker rounder;
    rounder.setWidth(0.12);
    rounder.setJoinStyle(Qt::RoundJoin);
    const QPainterPath shape = unitePaths(triangle, rounder.createStroke(triangle));
    QLinearGradient fill(QPointF(0, 0.1), QPointF(0, 0.9));
    fill.setColorAt(0.0, Palette::greenLight);
    fill.setColorAt(1.0, Palette::green);
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(Palette::greenDark, std::max(px, 0.04), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
}

// OK: a bold green check mark with a dark green rim.
void drawOkGlyph(QPainter &p, double px)
{
    QPainterPath tick;
    tick.moveTo(0.17, 0.53);
    tick.lineTo(0.41, 0.77);
    tick.lineTo(0.84, 0.24);
    const double rim = std::max(px, 0.04);
    p.strokePath(tick, QPen(Palette::greenDark, 0.22 + 2 * rim, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    QLinearGradient fill(QPointF(0, 0.15), QPointF(0, 0.9));
    fill.setColorAt(0.0, Palette::greenLight);
    fill.setColorAt(1.0, Palette::green);
    p.strokePath(tick, QPen(QBrush(fill), 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// ===========================================================================
// Category motifs (unit coordinates, drawn into a square box)
// ===========================================================================

// A painter's palette: cream board with a thumb hole, four blobs of paint and
// a brush.
void drawPaletteMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    QPainterPath board = smoothClosedPath({{0.10, 0.42}, {0.30, 0.16}, {0.62, 0.12},
                                           {0.90, 0.28}, {0.94, 0.56}, {0.80, 0.80},
                                           {0.62, 0.74}, {0.48, 0.86}, {0.22, 0.82}});
    QPainterPath hole;
    hole.addEllipse(QPointF(0.30, 0.62), 0.075, 0.075);
    board = subtractPath(board, hole);
    QLinearGradient wood(QPointF(0, 0.1), QPointF(0, 0.9));
    wood.setColorAt(0, QColor(0xFF, 0xF3, 0xD9));
    wood.setColorAt(1, QColor(0xEE, 0xD2, 0x9E));
    p.fillPath(board, wood);
    p.strokePath(board, QPen(QColor(0x8A, 0x62, 0x2E), 0.03, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));

    struct Blob { QPointF at; QColor color; };
    const Blob blobs[] = {{{0.33, 0.35}, QColor(0xE5, 0x39, 0x35)},
                          {{0.53, 0.26}, QColor(0xFD, 0xC8, 0x23)},
                          {{0.73, 0.33}, QColor(0x1E, 0x88, 0xE5)},
                          {{0.78, 0.56}, QColor(0x43, 0xA0, 0x47)}};
    for (const Blob &b : blobs) {
        p.setPen(QPen(b.color.darker(130), 0.02));
        p.setBrush(b.color);
        p.drawEllipse(b.at, 0.085, 0.075);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(b.at + QPointF(-0.025, -0.025), 0.025, 0.02);
    }

    // The brush lies across the lower right of the palette.
    p.save();
    p.translate(0.60, 0.60);
    p.rotate(-38);
    p.setPen(QPen(QColor(0x5D, 0x3A, 0x1A), 0.02));
    p.setBrush(QColor(0xC6, 0x7C, 0x3A));
    p.drawRoundedRect(QRectF(0.02, -0.035, 0.40, 0.07), 0.03, 0.03);
    p.setBrush(QColor(0xB0, 0xB6, 0xBE));
    p.drawRect(QRectF(-0.08, -0.04, 0.10, 0.08));
    QPainterPath tip;
    tip.moveTo(-0.08, -0.04);
    tip.quadTo(-0.18, -0.03, -0.24, 0.0);
    tip.quadTo(-0.18, 0.03, -0.08, 0.04);
    tip.closeSubpath();
    p.setBrush(QColor(0x8E, 0x44, 0xAD));
    p.drawPath(tip);
    p.restore();
}

// A film reel: a silver reel with six holes and a strip of film running off it.
void drawFilmReelMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    const QColor film(0x2E, 0x2E, 0x36);
    QPainterPath strip;
    strip.moveTo(0.40, 0.80);
    strip.lineTo(0.98, 0.80);
    strip.lineTo(0.98, 0.98);
    strip.lineTo(0.40, 0.98);
    strip.closeSubpath();
    p.fillPath(strip, film);
    p.setPen(Qt::NoPen);
    for (double x = 0.47; x < 0.96; x += 0.09) {
        p.setBrush(QColor(0xF2, 0xF2, 0xF2));
        p.drawRect(QRectF(x, 0.815, 0.04, 0.03));
        p.drawRect(QRectF(x, 0.935, 0.04, 0.03));
    }
    p.setBrush(QColor(0x9A, 0xD4, 0xF5));
    p.drawRect(QRectF(0.62, 0.855, 0.13, 0.07));
    p.drawRect(QRectF(0.80, 0.855, 0.13, 0.07));

    const QPointF c(0.42, 0.44);
    QPainterPath reel;
    reel.addEllipse(c, 0.40, 0.40);
    for (int i = 0; i < 6; ++i) {
        const double a = kPi / 6 + i * kPi / 3;
        QPainterPath hole;
        hole.addEllipse(c + QPointF(0.21 * std::cos(a), 0.21 * std::sin(a)), 0.095, 0.095);
        reel = subtractPath(reel, hole);
    }
    QRadialGradient metal(c - QPointF(0.12, 0.14), 0.55);
    metal.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    metal.setColorAt(1, QColor(0xB8, 0xBE, 0xC8));
    p.fillPath(reel, metal);
    p.strokePath(reel, QPen(QColor(0x3A, 0x3F, 0x4A), 0.028));
    p.setPen(QPen(QColor(0x3A, 0x3F, 0x4A), 0.028));
    p.setBrush(QColor(0x5C, 0x63, 0x70));
    p.drawEllipse(c, 0.06, 0.06);
}

// A globe: a blue sphere with green land, a graticule and a gold stand.
void drawGlobeMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    const QPointF c(0.50, 0.43);
    const double r = 0.37;
    const QColor brass(0xF2, 0xB8, 0x3B);
    const QColor brassDark(0x8C, 0x5A, 0x0A);

    // Stand: a foot and a half ring behind the sphere.
    p.setPen(QPen(brassDark, 0.025));
    p.setBrush(brass);
    QPainterPath foot;
    foot.moveTo(0.30, 0.96);
    foot.lineTo(0.70, 0.96);
    foot.quadTo(0.66, 0.88, 0.50, 0.88);
    foot.quadTo(0.34, 0.88, 0.30, 0.96);
    p.drawPath(foot);
    p.drawRect(QRectF(0.47, 0.82, 0.06, 0.07));
    QPainterPath ring;
    ring.arcMoveTo(QRectF(c.x() - 0.45, c.y() - 0.45, 0.90, 0.90), 60);
    ring.arcTo(QRectF(c.x() - 0.45, c.y() - 0.45, 0.90, 0.90), 60, -200);
    p.strokePath(ring, QPen(brassDark, 0.085, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(ring, QPen(brass, 0.045, Qt::SolidLine, Qt::RoundCap));

    QPainterPath sphere;
    sphere.addEllipse(c, r, r);
    QRadialGradient sea(c - QPointF(0.12, 0.14), 0.55);
    sea.setColorAt(0, QColor(0xB9, 0xE6, 0xFF));
    sea.setColorAt(1, QColor(0x2A, 0x8C, 0xD8));
    p.fillPath(sphere, sea);

    p.save();
    p.setClipPath(sphere);
    const QColor land(0x5B, 0xB8, 0x4E);
    p.setPen(QPen(QColor(0x2F, 0x7A, 0x2A), 0.015));
    p.setBrush(land);
    p.drawPath(smoothClosedPath({{0.22, 0.22}, {0.38, 0.14}, {0.50, 0.22}, {0.44, 0.34},
                                 {0.40, 0.52}, {0.30, 0.62}, {0.26, 0.44}, {0.16, 0.34}}));
    p.drawPath(smoothClosedPath({{0.58, 0.28}, {0.72, 0.20}, {0.86, 0.30}, {0.82, 0.42},
                                 {0.70, 0.46}, {0.62, 0.40}}));
    p.drawPath(smoothClosedPath({{0.56, 0.56}, {0.68, 0.52}, {0.72, 0.64}, {0.64, 0.76},
                                 {0.54, 0.70}}));
    p.setPen(QPen(QColor(255, 255, 255, 140), 0.014));
    p.setBrush(Qt::NoBrush);
    for (double k : {0.35, 0.75})
        p.drawEllipse(c, r * k, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    for (double k : {-0.55, 0.55}) {
        const double y = c.y() + k * r;
        const double half = r * std::sqrt(1 - k * k);
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    p.restore();
    p.strokePath(sphere, QPen(QColor(0x0D, 0x3F, 0x86), 0.028));
}

// A classical column: ionic capital with scrolls, a fluted shaft and a base.
void drawColumnMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    const QColor stone(0xFF, 0xF8, 0xE8);
    const QColor shade(0xD9, 0xC6, 0xA0);
    const QPen edge(QColor(0x6B, 0x4A, 0x1E), 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    auto block = [&](const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, shade);
        g.setColorAt(0.35, stone);
        g.setColorAt(1, shade);
        p.setPen(edge);
        p.setBrush(g);
        p.drawRect(r);
    };

    block(QRectF(0.30, 0.26, 0.40, 0.56));  // shaft
    p.setPen(QPen(QColor(0xB8, 0x9C, 0x6A), 0.02));
    for (double x : {0.38, 0.46, 0.54, 0.62})
        p.drawLine(QPointF(x, 0.29), QPointF(x, 0.79));
    block(QRectF(0.24, 0.82, 0.52, 0.06));  // base
    block(QRectF(0.16, 0.88, 0.68, 0.08));  // plinth
    block(QRectF(0.24, 0.18, 0.52, 0.08));  // echinus
    block(QRectF(0.16, 0.08, 0.68, 0.10));  // abacus

    for (double x : {0.21, 0.79}) {  // scrolls
        p.setPen(edge);
        p.setBrush(stone);
        p.drawEllipse(QPointF(x, 0.24), 0.075, 0.075);
        p.setBrush(shade);
        p.drawEllipse(QPointF(x, 0.24), 0.028, 0.028);
    }
}

// Two beamed eighth notes.
void drawNoteMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    QPainterPath notes;
    notes.setFillRule(Qt::WindingFill);
    auto head = [&](QPointF at) {
        QPainterPath h;
        h.addEllipse(QPointF(0, 0), 0.14, 0.095);
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(-22);
        notes.addPath(t.map(h));
    };
    head({0.27, 0.80});
    head({0.73, 0.70});
    notes.addRect(QRectF(0.35, 0.18, 0.065, 0.62));
    notes.addRect(QRectF(0.81, 0.08, 0.065, 0.62));
    QPainterPath beam;
    beam.moveTo(0.35, 0.18);
    beam.lineTo(0.875, 0.08);
    beam.lineTo(0.875, 0.22);
    beam.lineTo(0.35, 0.32);
    beam.closeSubpath();
    notes = unitePaths(notes, beam);
    QLinearGradient fill(QPointF(0, 0.05), QPointF(0, 0.95));
    fill.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    fill.setColorAt(1, QColor(0xDD, 0xF3, 0xEF));
    p.fillPath(notes, fill);
    p.strokePath(notes, QPen(QColor(0x00, 0x4D, 0x43), 0.025, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
}

// An Erlenmeyer flask of glass, half full of bright liquid with bubbles.
void drawFlaskMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    QPainterPath flask;
    flask.moveTo(0.39, 0.12);
    flask.lineTo(0.39, 0.36);
    flask.lineTo(0.14, 0.84);
    flask.quadTo(0.10, 0.94, 0.22, 0.94);
    flask.lineTo(0.78, 0.94);
    flask.quadTo(0.90, 0.94, 0.86, 0.84);
    flask.lineTo(0.61, 0.36);
    flask.lineTo(0.61, 0.12);
    flask.closeSubpath();

    p.fillPath(flask, QColor(255, 255, 255, 225));
    p.save();
    p.setClipPath(flask);
    QLinearGradient liquid(QPointF(0, 0.56), QPointF(0, 0.94));
    liquid.setColorAt(0, QColor(0x5E, 0xD6, 0xF7));
    liquid.setColorAt(1, QColor(0x1E, 0x88, 0xC8));
    p.fillRect(QRectF(0, 0.58, 1, 0.4), liquid);
    p.setPen(QPen(QColor(0xC8, 0xF2, 0xFF), 0.025));
    p.drawLine(QPointF(0, 0.58), QPointF(1, 0.58));
    p.restore();

    p.setPen(QPen(QColor(0x1E, 0x88, 0xC8), 0.02));
    p.setBrush(QColor(0xE6, 0xF8, 0xFF));
    p.drawEllipse(QPointF(0.46, 0.76), 0.04, 0.04);
    p.drawEllipse(QPointF(0.58, 0.66), 0.03, 0.03);
    p.drawEllipse(QPointF(0.52, 0.46), 0.035, 0.035);
    p.drawEllipse(QPointF(0.48, 0.26), 0.025, 0.025);

    p.strokePath(flask, QPen(QColor(0x1F, 0x4D, 0x17), 0.03, Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));
    p.setPen(QPen(QColor(0x1F, 0x4D, 0x17), 0.03, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(QRectF(0.33, 0.06, 0.34, 0.07), 0.03, 0.03);
    p.setPen(QPen(QColor(255, 255, 255, 200), 0.03, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.34, 0.44), QPointF(0.24, 0.64));
}

// A football: white sphere with black pentagons.
void drawBallMotif(QPainter &p, double px)
{
    Q_UNUSED(px);
    const QPointF c(0.5, 0.5);
    const double r = 0.44;
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    QRadialGradient shine(c - QPointF(0.14, 0.16), 0.62);
    shine.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    shine.setColorAt(1, QColor(0xC9, 0xCD, 0xD4));
    p.fillPath(ball, shine);

    auto pentagon = [](QPointF at, double size, double turn) {
        QPainterPath path;
        for (int i = 0; i < 5; ++i) {
            const double a = turn - kPi / 2 + i * 2 * kPi / 5;
            const QPointF v = at + QPointF(size * std::cos(a), size * std::sin(a));
            if (i == 0)
                path.moveTo(v);
            else
                path.lineTo(v);
        }
        path.closeSubpath();
        return path;
    };

    p.save();
    p.setClipPath(ball);
    const QColor patch(0x22, 0x24, 0x2A);
    const double inner = 0.13;
    p.setPen(QPen(patch, 0.022));
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        const QPointF from = c + QPointF(inner * std::cos(a), inner * std::sin(a));
        const QPointF to = c + QPointF(0.33 * std::cos(a), 0.33 * std::sin(a));
        p.drawLine(from, to);
        p.fillPath(pentagon(c + QPointF(0.45 * std::cos(a), 0.45 * std::sin(a)), 0.13, a + kPi / 2),
                   patch);
    }
    p.fillPath(pentagon(c, inner, 0), patch);
    p.restore();
    p.strokePath(ball, QPen(QColor(0x3A, 0x2A, 0x1A), 0.025));
}

// ===========================================================================
// Pictures shown on the quiz board (134 x 80)
// ===========================================================================

const QSize kPanelSize(134, 80);

// Soft background for a picture: a diagonal gradient from a light tint of
// the colour to the colour, with a glow where the motif sits.
void paintPanelBackground(QPainter &p, const QColor &color, QPointF glowAt)
{
    const QRectF area(QPointF(0, 0), kPanelSize);
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, mixColor(color, Qt::white, 0.30));
    g.setColorAt(1, color.darker(112));
    p.fillRect(area, g);

    QRadialGradient glow(glowAt, 44);
    glow.setColorAt(0, QColor(255, 255, 255, 110));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(area, glow);

    // A few large faint circles for depth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(12, 10), 26, 26);
    p.drawEllipse(QPointF(124, 20), 18, 18);
    p.drawEllipse(QPointF(118, 76), 30, 30);
}

// The white rounded label at the foot of a picture, text in the colour.
void paintPanelLabel(QPainter &p, const QString &text, const QColor &textColor)
{
    const QRectF pill(7, 58, 120, 18);
    p.setPen(QPen(QColor(0, 0, 0, 40), 1.0));
    p.setBrush(QColor(255, 255, 255, 238));
    p.drawRoundedRect(pill, 9, 9);
    p.setFont(fittingFont(text, pill.width() - 12, 12));
    p.setPen(textColor);
    p.drawText(pill.translated(0, -0.5), Qt::AlignCenter, text);
}

QImage panelCanvas()
{
    QImage image(kPanelSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage asBitmap(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB888);
}

struct Category
{
    const char *file;    // picture file in data/
    const char *label;   // name shown on the picture
    QColor color;        // the category's colour
    void (*motif)(QPainter &, double);
};

const Category kCategories[] = {
    {"ArtsLiterature.bmp", "Arts & Literature", QColor(0x8E, 0x44, 0xAD), drawPaletteMotif},
    {"Entertainment.bmp", "Entertainment", QColor(0xD6, 0x33, 0x6C), drawFilmReelMotif},
    {"Geography.bmp", "Geography", QColor(0x1E, 0x88, 0xE5), drawGlobeMotif},
    {"History.bmp", "History", QColor(0xA8, 0x72, 0x38), drawColumnMotif},
    {"Music.bmp", "Music", QColor(0x00, 0x89, 0x7B), drawNoteMotif},
    {"Science.bmp", "Science", QColor(0x5A, 0x9E, 0x2F), drawFlaskMotif},
    {"Sports.bmp", "Sports", QColor(0xF5, 0x7C, 0x00), drawBallMotif},
};

// A category picture: the category's colour, its motif above and its name in
// a white label below.
QImage categoryPicture(const Category &category)
{
    QImage image = panelCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF motifBox(67 - 26, 4, 52, 52);
    paintPanelBackground(p, category.color, motifBox.center());
    drawWithShadow(p, [&](QPainter &q) { drawInBox(q, motifBox, category.motif); });
    paintPanelLabel(p, QString::fromUtf8(category.label), category.color.darker(150));
    return image;
}

// The quiz board's picture before a category is chosen: the Askwright badge
// on a pale sky with soft rays, and the game's name below it.
QImage categoryStartPicture()
{
    QImage image = panelCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), kPanelSize);
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, QColor(0xF2, 0xF8, 0xFF));
    sky.setColorAt(1, QColor(0xC9, 0xE1, 0xF8));
    p.fillRect(area, sky);

    const QPointF centre(67, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + 120 * QPointF(std::cos(a - 0.11), std::sin(a - 0.11)));
        ray.lineTo(centre + 120 * QPointF(std::cos(a + 0.11), std::sin(a + 0.11)));
        ray.closeSubpath();
        p.drawPath(ray);
    }
    const QColor twinkle(0xFF, 0xC8, 0x3D);
    p.fillPath(sparklePath(5).translated(28, 16), twinkle);
    p.fillPath(sparklePath(3.5).translated(104, 12), twinkle);
    p.fillPath(sparklePath(4).translated(108, 42), twinkle);
    p.fillPath(sparklePath(3).translated(22, 44), twinkle);

    drawWithShadow(p, [&](QPainter &q) { drawInBox(q, QRectF(41, 2, 52, 52), drawBadge); });
    paintPanelLabel(p, QStringLiteral("Askwright"), Palette::blueDark);
    return image;
}

// One leaf, lying along the x axis from its stalk (origin) to its tip.
void drawLeaf(QPainter &p, double length, double width, const QColor &color)
{
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(length * 0.25, -width * 0.95, length * 0.70, -width * 0.70, length, 0);
    blade.cubicTo(length * 0.70, width * 0.70, length * 0.25, width * 0.95, 0, 0);
    blade.closeSubpath();
    QLinearGradient g(QPointF(0, -width / 2), QPointF(0, width / 2));
    g.setColorAt(0, color.lighter(118));
    g.setColorAt(1, color.darker(108));
    p.fillPath(blade, g);
    p.strokePath(blade, QPen(color.darker(150), 0.8));

    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, 0), QPointF(length * 0.92, 0));
    for (double t : {0.25, 0.45, 0.65}) {
        const double spread = width * 0.55 * (1.0 - t * 0.6);
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.16), -spread));
        p.drawLine(QPointF(length * t, 0), QPointF(length * (t + 0.16), spread));
    }
    p.setPen(QPen(color.darker(160), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-length * 0.12, 0), QPointF(0, 0));
}

// The neutral picture between questions: a twig with soft green and golden
// leaves on a pale sage background.
QImage leavesPicture()
{
    QImage image = panelCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), kPanelSize);
    QLinearGradient bg(area.topLeft(), area.bottomRight());
    bg.setColorAt(0, QColor(0xF5, 0xF3, 0xE4));
    bg.setColorAt(1, QColor(0xD8, 0xE4, 0xC6));
    p.fillRect(area, bg);
    QRadialGradient light(QPointF(40, 20), 70);
    light.setColorAt(0, QColor(255, 255, 240, 120));
    light.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(area, light);

    struct Leaf { QPointF at; double angle; double length; double width; QColor color; };
    const Leaf leaves[] = {
        {{30, 46}, -120, 26, 11, QColor(0x7F, 0xA8, 0x4E)},
        {{42, 43}, 70, 28, 12, QColor(0x93, 0xB8, 0x5A)},
        {{58, 37}, -100, 30, 12, QColor(0x6E, 0x9A, 0x45)},
        {{70, 36}, 60, 30, 13, QColor(0xC9, 0xA7, 0x4A)},
        {{86, 32}, -80, 27, 11, QColor(0xA3, 0xBE, 0x5C)},
        {{98, 31}, 80, 26, 11, QColor(0x86, 0xAD, 0x52)},
        {{112, 28}, -20, 24, 10, QColor(0xD4, 0x92, 0x45)},
    };
    drawWithShadow(p, [&](QPainter &q) {
        QPainterPath twig;
        twig.moveTo(8, 58);
        twig.cubicTo(40, 42, 80, 38, 114, 28);
        q.strokePath(twig, QPen(QColor(0x7A, 0x5A, 0x3A), 2.2, Qt::SolidLine, Qt::RoundCap));
        for (const Leaf &leaf : leaves) {
            q.save();
            q.translate(leaf.at);
            q.rotate(leaf.angle);
            drawLeaf(q, leaf.length, leaf.width, leaf.color);
            q.restore();
        }
        // Two fallen leaves lying below the twig.
        q.save();
        q.translate(84, 66);
        q.rotate(-12);
        drawLeaf(q, 22, 9, QColor(0xD9, 0xA0, 0x4E));
        q.restore();
        q.save();
        q.translate(24, 14);
        q.rotate(24);
        drawLeaf(q, 20, 8, QColor(0xA8, 0xC0, 0x66));
        q.restore();
    }, {1.0, 2.0}, 2, 60);
    return image;
}

// A gold trophy cup on a wooden base, drawn in a square unit box.
void drawTrophy(QPainter &p, double px)
{
    Q_UNUSED(px);
    const QColor goldEdge(0x9A, 0x5E, 0x00);
    const QPen edge(goldEdge, 0.025, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    QPainterPath handles;
    handles.moveTo(0.27, 0.20);
    handles.cubicTo(0.02, 0.18, 0.06, 0.50, 0.34, 0.48);
    handles.moveTo(0.73, 0.20);
    handles.cubicTo(0.98, 0.18, 0.94, 0.50, 0.66, 0.48);
    p.strokePath(handles, QPen(goldEdge, 0.095, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(handles, QPen(Palette::gold, 0.05, Qt::SolidLine, Qt::RoundCap));

    QLinearGradient metal(QPointF(0.2, 0), QPointF(0.8, 0));
    metal.setColorAt(0.0, QColor(0xF0, 0xA8, 0x1A));
    metal.setColorAt(0.35, QColor(0xFF, 0xEC, 0x9A));
    metal.setColorAt(1.0, QColor(0xE0, 0x92, 0x10));

    p.setPen(edge);
    p.setBrush(metal);
    QPainterPath base;
    base.addRect(QRectF(0.26, 0.82, 0.48, 0.14));
    p.setBrush(QColor(0x7A, 0x4A, 0x2A));
    p.drawPath(base);
    p.setBrush(metal);
    p.drawRect(QRectF(0.38, 0.86, 0.24, 0.06));

    QPainterPath stem;
    stem.moveTo(0.45, 0.60);
    stem.lineTo(0.55, 0.60);
    stem.lineTo(0.56, 0.72);
    stem.quadTo(0.66, 0.74, 0.68, 0.82);
    stem.lineTo(0.32, 0.82);
    stem.quadTo(0.34, 0.74, 0.44, 0.72);
    stem.closeSubpath();
    p.drawPath(stem);

    QPainterPath cup;
    cup.moveTo(0.22, 0.10);
    cup.lineTo(0.78, 0.10);
    cup.cubicTo(0.78, 0.46, 0.66, 0.62, 0.50, 0.63);
    cup.cubicTo(0.34, 0.62, 0.22, 0.46, 0.22, 0.10);
    cup.closeSubpath();
    p.drawPath(cup);
    p.setBrush(QColor(0xFF, 0xD8, 0x60));
    p.drawRect(QRectF(0.20, 0.07, 0.60, 0.05));
    p.fillPath(starPath(0.12, 0.05).translated(0.50, 0.33), Qt::white);
}

// A five-pointed star in gold with a darker edge.
void paintStar(QPainter &p, QPointF at, double r, double angle)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QPainterPath star = starPath(r, r * 0.45);
    p.fillPath(star, QColor(0xFF, 0xD5, 0x4F));
    p.strokePath(star, QPen(QColor(0xC2, 0x78, 0x00), 0.9, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.restore();
}

// The cheerful end-of-game picture: a gold trophy in a burst of sunshine,
// stars and confetti, with "Well done!" on a red ribbon.
QImage successPicture()
{
    QImage image = panelCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF area(QPointF(0, 0), kPanelSize);
    const QPointF centre(67, 30);

    QRadialGradient sun(centre, 90);
    sun.setColorAt(0, QColor(0xFF, 0xF6, 0xC8));
    sun.setColorAt(1, QColor(0xFF, 0xB3, 0x47));
    p.fillRect(area, sun);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2 * kPi / 14;
        QPainterPath ray;
        ray.moveTo(centre);
        ray.lineTo(centre + 130 * QPointF(std::cos(a - 0.1), std::sin(a - 0.1)));
        ray.lineTo(centre + 130 * QPointF(std::cos(a + 0.1), std::sin(a + 0.1)));
        ray.closeSubpath();
        p.drawPath(ray);
    }

    Rng rng(901);
    const QColor confetti[] = {QColor(0xE5, 0x39, 0x35), QColor(0x1E, 0x88, 0xE5),
                               QColor(0x43, 0xA0, 0x47), QColor(0x8E, 0x44, 0xAD),
                               QColor(0xFF, 0xFF, 0xFF)};
    for (int i = 0; i < 22; ++i) {
        QPointF at(rng.range(4, 130), rng.range(4, 56));
        if (std::abs(at.x() - centre.x()) < 26)
            at.setX(at.x() < centre.x() ? at.x() - 26 : at.x() + 26);
        p.save();
        p.translate(at);
        p.rotate(rng.range(0, 180));
        p.setBrush(confetti[i % 5]);
        p.drawRect(QRectF(-2.2, -1.0, 4.4, 2.0));
        p.restore();
    }

    drawWithShadow(p, [&](QPainter &q) {
        drawInBox(q, QRectF(centre.x() - 27, 2, 54, 54), drawTrophy);
        paintStar(q, QPointF(22, 22), 8, -12);
        paintStar(q, QPointF(112, 20), 7, 10);
        paintStar(q, QPointF(34, 46), 5, 8);
        paintStar(q, QPointF(101, 45), 5.5, -6);
    });

    // Ribbon with folded ends.
    const QColor red(0xE0, 0x3A, 0x3E);
    const QColor redDark(0x9C, 0x1F, 0x26);
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        QPainterPath end;
        const double x = centre.x() + side * 52;
        end.moveTo(x, 61);
        end.lineTo(x + side * 14, 61);
        end.lineTo(x + side * 9, 68);
        end.lineTo(x + side * 14, 75);
        end.lineTo(x, 75);
        end.closeSubpath();
        p.fillPath(end, redDark);
    }
    const QRectF band(centre.x() - 54, 58, 108, 18);
    QLinearGradient ribbon(band.topLeft(), band.bottomLeft());
    ribbon.setColorAt(0, red.lighter(115));
    ribbon.setColorAt(1, red);
    p.fillRect(band, ribbon);
    p.setPen(QPen(redDark, 1));
    p.drawLine(band.topLeft(), band.topRight());
    p.drawLine(band.bottomLeft(), band.bottomRight());
    p.setFont(fittingFont(QStringLiteral("Well done!"), band.width() - 10, 13));
    p.setPen(QColor(0x7A, 0x10, 0x18));
    p.drawText(band.translated(0.8, 0.3), Qt::AlignCenter, QStringLiteral("Well done!"));
    p.setPen(Qt::white);
    p.drawText(band.translated(0, -0.5), Qt::AlignCenter, QStringLiteral("Well done!"));
    return image;
}

// ===========================================================================
// Sound cues
// ===========================================================================

constexpr int kSampleRate = 22050;

// The colour of a tone: the relative loudness of its harmonics, and how much
// faster the higher harmonics fade than the fundamental.
struct Timbre
{
    std::vector<double> harmonics;
    double brightnessFade = 0;  // extra fading per second, per harmonic number
};

// One note: when it starts, how long it lasts (until silent), its pitch and
// loudness and the shape of its envelope (soft attack, exponential decay,
// and a smooth release to silence at its end).
struct Note
{
    double start;
    double length;
    double freq;
    double gain = 1.0;
    double attack = 0.012;
    double decay = 0.35;     // time constant of the fade after the attack
    double release = 0.08;
    double glide = 0.0;      // relative pitch change over the note, e.g. -0.05
    double vibrato = 0.0;    // relative depth of a 5.5 Hz vibrato
};

// Adds a note to the buffer. Every envelope starts and ends at zero, so there
// are no clicks.
void addNote(std::vector<double> &buffer, const Note &n, const Timbre &timbre)
{
    const int first = static_cast<int>(std::lround(n.start * kSampleRate));
    const int count = static_cast<int>(std::lround(n.length * kSampleRate));
    if (buffer.size() < static_cast<size_t>(first + count))
        buffer.resize(static_cast<size_t>(first + count), 0.0);

    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = i / double(kSampleRate);
        const double left = n.length - t;
        double env = std::exp(-std::max(0.0, t - n.attack) / n.decay);
        if (t < n.attack)
            env *= 0.5 - 0.5 * std::cos(kPi * t / n.attack);
        if (left < n.release)
            env *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / n.release);

        double f = n.freq * (1.0 + n.glide * t / n.length);
        f *= 1.0 + n.vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.25);
        phase += 2 * kPi * f / kSampleRate;

        double s = 0;
        for (size_t h = 0; h < timbre.harmonics.size(); ++h) {
            const double k = double(h + 1);
            if (f * k >= kSampleRate * 0.45)
                break;
            s += timbre.harmonics[h] * std::exp(-timbre.brightnessFade * (k - 1) * t)
                 * std::sin(k * phase);
        }
        buffer[static_cast<size_t>(first + i)] += n.gain * env * s;
    }
}

// Scales the sound so its loudest sample reaches peak, converts it to 16-bit
// samples and appends 1.5 s of silence (the sound player cuts off the end of
// a sound, so the silence goes instead of the music).
std::vector<qint16> toSamples(const std::vector<double> &buffer, double peak)
{
    double loudest = 0;
    for (double s : buffer)
        loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0.0;
    std::vector<qint16> samples;
    samples.reserve(buffer.size() + kSampleRate * 3 / 2);
    for (double s : buffer)
        samples.push_back(static_cast<qint16>(std::lround(s * scale)));
    samples.insert(samples.end(), kSampleRate * 3 / 2, 0);
    return samples;
}

double noteFreq(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Named pitches (semitones from A4) used by the cues.
enum Pitch : int {
    Bb3 = -11, C4 = -9, D4 = -7, E4 = -5, F4 = -4, G4 = -2,
    C5 = 3, E5 = 7, G5 = 10, B5 = 14, C6 = 15, D6 = 17, E6 = 19, G6 = 22
};

const Timbre kMallet{{1.0, 0.28, 0.10, 0.04}, 2.0};
const Timbre kBell{{1.0, 0.45, 0.22, 0.10, 0.05}, 4.0};
const Timbre kWarm{{1.0, 0.22, 0.08}, 1.0};
const Timbre kBrass{{1.0, 0.55, 0.38, 0.22, 0.12, 0.06}, 1.5};

// Intro: a gentle rising arpeggio C-E-G-C over a soft low chord (~1.2 s).
std::vector<qint16> introCue()
{
    std::vector<double> b;
    const int steps[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.16;
        addNote(b, {start, 1.2 - start, noteFreq(steps[i]), 1.0, 0.015, 0.40, 0.25}, kMallet);
    }
    addNote(b, {0.0, 1.2, noteFreq(C4), 0.30, 0.20, 1.2, 0.45}, kWarm);
    addNote(b, {0.0, 1.2, noteFreq(G4), 0.22, 0.25, 1.2, 0.45}, kWarm);
    return toSamples(b, 15000);
}

// About: a soft short two-note chime (~0.7 s).
std::vector<qint16> aboutCue()
{
    std::vector<double> b;
    addNote(b, {0.00, 0.70, noteFreq(G5), 1.0, 0.010, 0.22, 0.20}, kBell);
    addNote(b, {0.07, 0.63, noteFreq(D6), 0.7, 0.010, 0.20, 0.20}, kBell);
    return toSamples(b, 13000);
}

// Correct answer: a bright rising three-note chime C-E-G (~0.5 s).
std::vector<qint16> correctCue()
{
    std::vector<double> b;
    const int steps[] = {C6, E6, G6};
    for (int i = 0; i < 3; ++i) {
        const double start = i * 0.085;
        addNote(b, {start, 0.5 - start, noteFreq(steps[i]), 1.0, 0.006, 0.16, 0.12}, kBell);
    }
    return toSamples(b, 16000);
}

// Wrong answer: a soft, low two-note fall that sags a little (~0.5 s).
std::vector<qint16> wrongCue()
{
    std::vector<double> b;
    addNote(b, {0.00, 0.24, noteFreq(E4), 1.0, 0.025, 0.30, 0.08}, kWarm);
    Note low{0.19, 0.31, noteFreq(C4), 1.0, 0.030, 0.35, 0.16};
    low.glide = -0.04;
    addNote(b, low, kWarm);
    return toSamples(b, 14000);
}

// End of game: a short fanfare, G-C-E-G, a quick E and a held C major chord
// with a little vibrato (~1.5 s).
std::vector<qint16> finishCue()
{
    std::vector<double> b;
    const struct { double start; double length; int pitch; } calls[] = {
        {0.00, 0.16, G4}, {0.14, 0.16, C5}, {0.28, 0.16, E5}, {0.42, 0.28, G5}, {0.64, 0.16, E5},
    };
    for (const auto &c : calls)
        addNote(b, {c.start, c.length, noteFreq(c.pitch), 1.0, 0.012, 0.35, 0.05}, kBrass);
    for (int pitch : {C5, E5, G5, C6}) {
        Note chord{0.78, 0.72, noteFreq(pitch), pitch == C6 ? 0.8 : 0.55, 0.015, 0.7, 0.30};
        chord.vibrato = 0.004;
        addNote(b, chord, kBrass);
    }
    return toSamples(b, 16000);
}

// ===========================================================================
// Writing the files
// ===========================================================================

class Writer
{
public:
    explicit Writer(const QString &root) : root_(root) {}

    void png(const QString &relative, const QImage &image)
    {
        save(relative, [&](const QString &path) { return image.save(path, "PNG"); });
    }

    void bmp(const QString &relative, const QImage &image)
    {
        save(relative, [&](const QString &path) { return asBitmap(image).save(path, "BMP"); });
    }

    // RIFF WAVE, 16-bit signed PCM, mono, with a header written by hand.
    void wav(const QString &relative, const std::vector<qint16> &samples)
    {
        save(relative, [&](const QString &path) {
            QByteArray data;
            auto u32 = [&](quint32 v) {
                char b[4];
                qToLittleEndian(v, b);
                data.append(b, 4);
            };
            auto u16 = [&](quint16 v) {
                char b[2];
                qToLittleEndian(v, b);
                data.append(b, 2);
            };
            const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
            data.append("RIFF", 4);
            u32(36 + dataBytes);
            data.append("WAVE", 4);
            data.append("fmt ", 4);
            u32(16);                  // size of the format chunk
            u16(1);                   // PCM
            u16(1);                   // mono
            u32(kSampleRate);         // samples per second
            u32(kSampleRate * 2);     // bytes per second
            u16(2);                   // bytes per sample frame
            u16(16);                  // bits per sample
            data.append("data", 4);
            u32(dataBytes);
            for (qint16 s : samples)
                u16(static_cast<quint16>(s));
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        });
    }

    bool failed() const { return failed_; }

private:
    void save(const QString &relative, const std::function<bool(const QString &)> &write)
    {
        const QString path = QDir(root_).filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (write(path)) {
            std::printf("wrote %s\n", qPrintable(relative));
        } else {
            std::fprintf(stderr, "askwright-mediagen: cannot write %s\n", qPrintable(path));
            failed_ = true;
        }
    }

    QString root_;
    bool failed_ = false;
};

// A glyph at its normal size and twice that size for high-DPI screens.
void writeGlyph(Writer &out, const QString &name, int size,
                void (*draw)(QPainter &, double), bool withDisabled = false)
{
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        const QImage glyph = renderUnit(size * scale, draw);
        out.png(QStringLiteral("ui/images/%1%2.png").arg(name, suffix), glyph);
        if (withDisabled)
            out.png(QStringLiteral("ui/images/%1-disabled%2.png").arg(name, suffix),
                    disabledVersion(glyph));
    }
}

void writePictures(Writer &out)
{
    out.png(QStringLiteral("ui/images/splash-tile.png"), splashTile());
    out.png(QStringLiteral("ui/images/gametype-tile.png"), gameTypeTile());
    out.png(QStringLiteral("ui/images/categories-tile.png"), categoriesTile());
    out.png(QStringLiteral("ui/images/playername-tile.png"), playerNameTile());
    out.png(QStringLiteral("ui/images/board-tile.png"), boardTile());
    out.png(QStringLiteral("ui/images/stats-tile.png"), statsTile());
    out.png(QStringLiteral("ui/images/category-start.png"), categoryStartPicture());

    for (int size : {16, 32, 48, 64, 128, 256})
        out.png(QStringLiteral("ui/images/askwright-%1.png").arg(size), iconImage(size));

    writeGlyph(out, QStringLiteral("new-game"), 18, drawNewGameGlyph);
    writeGlyph(out, QStringLiteral("help"), 18, drawHelpGlyph, true);
    writeGlyph(out, QStringLiteral("about"), 18, drawAboutGlyph, true);
    writeGlyph(out, QStringLiteral("exit"), 18, drawExitGlyph, true);
    writeGlyph(out, QStringLiteral("play"), 16, drawPlayGlyph);
    writeGlyph(out, QStringLiteral("ok"), 16, drawOkGlyph);

    for (const Category &c : kCategories)
        out.bmp(QStringLiteral("data/%1").arg(QString::fromUtf8(c.file)), categoryPicture(c));
    out.bmp(QStringLiteral("data/Leaves.bmp"), leavesPicture());
    out.bmp(QStringLiteral("data/success.bmp"), successPicture());
}

void writeSounds(Writer &out)
{
    out.wav(QStringLiteral("data/intro.wav"), introCue());
    out.wav(QStringLiteral("data/about.wav"), aboutCue());
    out.wav(QStringLiteral("data/correct.wav"), correctCue());
    out.wav(QStringLiteral("data/wrong.wav"), wrongCue());
    out.wav(QStringLiteral("data/finish.wav"), finishCue());
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless: the offscreen platform still gives fonts and text outlines.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: askwright-mediagen <repository root>\n");
        return 2;
    }
    const QString root = args.at(1);
    if (!QDir(root).exists()) {
        std::fprintf(stderr, "askwright-mediagen: no such folder: %s\n", qPrintable(root));
        return 2;
    }

    Writer out(root);
    writePictures(out);
    writeSounds(out);
    return out.failed() ? 1 : 0;
}
