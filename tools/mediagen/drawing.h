// SPDX-License-Identifier: GPL-3.0-or-later
//
// The drawing helpers every kind of picture shares: a fixed random
// generator, the palette, fonts and text outlines, path shapes, soft
// shadows and unit-square drawings.
//
// Pictures that come at twice their size are drawn into an image whose
// device pixel ratio is 2: QPainter then scales every drawing by itself, so
// one drawing in logical pixels serves both sizes. Helpers that work on the
// pixels themselves (shadows, paper grain) take the ratio into account.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace mediagen {

constexpr double kPi = std::numbers::pi;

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

// A unit-square drawing: the painter is scaled so the square is 0..1 both
// ways, and `px` is the width of one pixel in those units (for pen widths).
using UnitDrawing = void (*)(QPainter &p, double px);

QColor mixColor(const QColor &a, const QColor &b, double t);

QFont appFont(double pixelSize, bool bold);
// The largest bold font (not above maxPixels) whose text fits into width.
QFont fittingFont(const QString &text, double width, double maxPixels);
// Outline of text, scaled and centred to fit into box with its proportions.
QPainterPath textPath(const QString &text, const QRectF &box);

QPainterPath unitePaths(const QPainterPath &a, const QPainterPath &b);
QPainterPath subtractPath(const QPainterPath &a, const QPainterPath &b);
// A star with the given number of points, centred on the origin, one point up.
QPainterPath starPath(double outer, double inner, int points = 5);
// A four-pointed twinkle with curved sides, centred on the origin.
QPainterPath sparklePath(double r);
// A smooth closed curve through the given points (Catmull-Rom splines).
QPainterPath smoothClosedPath(const std::vector<QPointF> &pts);

QImage transparentImage(QSize size);
// Draws a motif with a soft drop shadow below it, which lifts it off the
// background. The offset and blur are in logical pixels.
void drawWithShadow(QPainter &p, const std::function<void(QPainter &)> &draw,
                    QPointF offset = {1.0, 1.5}, int blur = 1, int opacity = 90);

// Renders a unit-square drawing at size x size pixels.
QImage renderUnit(int size, const std::function<void(QPainter &, double)> &draw);
// Runs a unit-square drawing inside box (a square) of the current painter.
void drawInBox(QPainter &p, const QRectF &box, const std::function<void(QPainter &, double)> &draw);
// The "disabled" look of a glyph: grey, lighter and faded.
QImage disabledVersion(const QImage &glyph);

} // namespace mediagen
