// SPDX-License-Identifier: GPL-3.0-or-later
#include "tiles.h"

#include "drawing.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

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

// A light, paper-like texture that repeats seamlessly: the base colour gently
// clouded by tileable noise, with a faint even grain. `size` is in logical
// pixels: the clouds keep their places at any scale, the grain stays one
// pixel fine.
QImage paperTexture(QSize size, const QColor &base, std::uint64_t seed, int scale, double cloud = 6.0,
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

    const QSize pixels = size * scale;
    QImage image(pixels, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const double u = x / double(pixels.width());
            const double v = y / double(pixels.height());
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
    image.setDevicePixelRatio(scale);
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

} // namespace

// Pale sky-blue paper with faint, gently tilted question marks and small
// twinkles.
QImage splashTile(int scale)
{
    const QSize size(128, 128);
    QImage image = paperTexture(size, QColor(0xDC, 0xEA, 0xF7), 101, scale);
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

// Warm parchment with a faint scatter of small twinkles.
QImage gameTypeTile(int scale)
{
    const QSize size(294, 144);
    QImage image = paperTexture(size, QColor(0xF5, 0xEC, 0xD7), 201, scale);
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

// Pale mint paper with faint small rings.
QImage categoriesTile(int scale)
{
    const QSize size(363, 240);
    QImage image = paperTexture(size, QColor(0xE3, 0xF0, 0xE0), 301, scale);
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

// Pale peach paper with faint little five-pointed stars.
QImage playerNameTile(int scale)
{
    const QSize size(306, 184);
    QImage image = paperTexture(size, QColor(0xF7, 0xE7, 0xDC), 401, scale);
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

// Pale blue-grey paper with a faint diamond lattice and a tiny dot where the
// lines cross.
QImage boardTile(int scale)
{
    const QSize size(210, 210);
    QImage image = paperTexture(size, QColor(0xE7, 0xEE, 0xF5), 501, scale);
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

// Pale lavender paper ruled with faint ledger lines.
QImage statsTile(int scale)
{
    const QSize size(300, 189);
    QImage image = paperTexture(size, QColor(0xED, 0xE8, 0xF4), 601, scale);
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

} // namespace mediagen
