// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing.h"

#include <QFontMetricsF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace mediagen {

namespace {

// Path set operations done at a large scale: Qt turns curves into straight
// segments for them, and in unit coordinates those would show as corners.
QPainterPath combinePaths(const QPainterPath &a, const QPainterPath &b, bool unite)
{
    const QTransform up = QTransform::fromScale(1000, 1000);
    const QTransform down = QTransform::fromScale(0.001, 0.001);
    const QPainterPath big = unite ? up.map(a).united(up.map(b)) : up.map(a).subtracted(up.map(b));
    // Simplifying merges overlapping pieces into one outline, so a rim stroked along the result
    // shows no inner edges.
    return down.map(big.simplified());
}

// A soft copy of a layer's silhouette in one colour (box blur, three passes).
// The radius is in the layer's own pixels.
QImage blurredSilhouette(const QImage &layer, int radius, const QColor &color)
{
    const int w = layer.width();
    const int h = layer.height();
    std::vector<double> a(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[static_cast<size_t>(y * w + x)] = qAlpha(layer.pixel(x, y)) / 255.0;

    // Averages along rows or columns. The results collect in a second buffer that is swapped in at
    // the end, so no average reads a value this pass has already blurred.
    auto pass = [&](bool horizontal) {
        std::vector<double> out(a.size());
        const int len = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int line = 0; line < lines; ++line) {
            auto at = [&](int i) -> double & {
                // Past the border the edge pixel repeats, which keeps the window at 2 * radius + 1
                // values and the divisor right.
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
    // Horizontal passes alone turn a lone 1 with radius 1 into 1/3, 1/3, 1/3 and, after the third,
    // into 1, 3, 6, 7, 6, 3, 1 over 27: a smooth falloff reaching three times the radius.
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }

    // Straight alpha, not premultiplied: the loop stores the full colour beside a varying alpha.
    QImage shadow(layer.size(), QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int alpha = static_cast<int>(std::lround(a[static_cast<size_t>(y * w + x)]
                                                           * color.alpha()));
            shadow.setPixel(x, y, qRgba(color.red(), color.green(), color.blue(), alpha));
        }
    return shadow;
}

} // namespace

QColor mixColor(const QColor &a, const QColor &b, double t)
{
    // Nothing clamps t, so callers keep it within 0..1; 0 gives a and 1 gives b.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QFont appFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Qt needs a pixel size above zero, hence the floor of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont fittingFont(const QString &text, double width, double maxPixels)
{
    for (double px = maxPixels; px > 6; px -= 0.5) {
        QFont font = appFont(px, true);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    // Even the smallest size is returned unchecked, so very long text can still be wider than
    // asked.
    return appFont(6, true);
}

QPainterPath textPath(const QString &text, const QRectF &box)
{
    QPainterPath path;
    path.addText(0, 0, appFont(200, true), text);
    const QRectF bounds = path.boundingRect();
    // The smaller ratio wins: bounds of 80 x 150 in a box of 0.40 x 0.60 give min(0.005, 0.004),
    // so the text becomes 0.32 x 0.60. The text needs a visible outline, as its bounds are the
    // divisors.
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // The steps act on the path in reverse order: its centre moves to the origin, it is scaled
    // there, then it moves to the box's centre.
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QPainterPath unitePaths(const QPainterPath &a, const QPainterPath &b)
{
    return combinePaths(a, b, true);
}

QPainterPath subtractPath(const QPainterPath &a, const QPainterPath &b)
{
    return combinePaths(a, b, false);
}

QPainterPath starPath(double outer, double inner, int points)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Starts straight up, as y grows downwards. Five points give ten corners 36 degrees apart,
        // outer and inner in turn.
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

QPainterPath sparklePath(double r)
{
    QPainterPath path;
    path.moveTo(0, -r);
    // The origin as control point pulls each side inwards: this one passes through (r/4, -r/4)
    // halfway.
    path.quadTo(0, 0, r, 0);
    path.quadTo(0, 0, 0, r);
    path.quadTo(0, 0, -r, 0);
    path.quadTo(0, 0, 0, -r);
    path.closeSubpath();
    return path;
}

QPainterPath smoothClosedPath(const std::vector<QPointF> &pts)
{
    QPainterPath path;
    const size_t n = pts.size();
    // Needs at least one point.
    path.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero. With four points, i =
        // 0 uses 3, 0, 1, 2.
        const QPointF &p0 = pts[(i + n - 1) % n];
        const QPointF &p1 = pts[i];
        const QPointF &p2 = pts[(i + 1) % n];
        const QPointF &p3 = pts[(i + 2) % n];
        // Both curves meeting at a point take their direction there from the same two neighbours,
        // so the join has no kink.
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

void drawWithShadow(QPainter &p, const std::function<void(QPainter &)> &draw, QPointF offset, int blur,
                    int opacity)
{
    // The layer has the canvas's pixels and pixel ratio, so the motif lands
    // where it would on the canvas and the blur spreads as far at any size.
    const qreal ratio = p.device()->devicePixelRatio();
    QImage layer = transparentImage(QSize(p.device()->width(), p.device()->height()));
    layer.setDevicePixelRatio(ratio);
    {
        // This painter starts with default settings, so draw doesn't see p's transform, pen or
        // font. The block ends it before the layer's pixels are read.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        draw(lp);
    }
    QImage shadow = blurredSilhouette(layer, static_cast<int>(std::lround(blur * ratio)),
                                      QColor(0, 0, 0, opacity));
    // The blurred copy starts with a ratio of 1 and would be drawn too large without this.
    shadow.setDevicePixelRatio(ratio);
    p.drawImage(offset, shadow);
    p.drawImage(0, 0, layer);
}

QImage renderUnit(int size, const std::function<void(QPainter &, double)> &draw)
{
    QImage image = transparentImage(QSize(size, size));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size, size);
    // At size 32 one pixel is 0.03125 units.
    draw(p, 1.0 / size);
    return image;
}

void drawInBox(QPainter &p, const QRectF &box, const std::function<void(QPainter &, double)> &draw)
{
    p.save();
    // Moves before scaling, so the box's corner counts in the painter's own units.
    p.translate(box.topLeft());
    p.scale(box.width(), box.height());
    draw(p, 1.0 / box.width());
    p.restore();
}

QImage disabledVersion(const QImage &glyph)
{
    // Straight alpha lets the grey be computed from the real colours, however transparent the
    // pixel; the caller's glyph stays unchanged.
    QImage out = glyph.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = out.pixel(x, y);
            const int lum = qGray(c);
            // Squeezes brightness into 120..220: black gives 120, 128 gives 170 and white 220.
            // Opaque pixels end with alpha 140.
            const int grey = 120 + lum * 100 / 255;
            out.setPixel(x, y, qRgba(grey, grey, grey, qAlpha(c) * 55 / 100));
        }
    return out;
}

} // namespace mediagen
