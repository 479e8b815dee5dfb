// SPDX-License-Identifier: GPL-3.0-or-later
#include "motifs.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace mediagen {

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

} // namespace mediagen
