// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons.h"

#include "drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>

namespace mediagen {

namespace {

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

// The colours of a badge: its gradient from top to bottom, its rim and the
// shadow under its white symbol.
struct BadgeColours
{
    QColor light;
    QColor dark;
    QColor rim;
    QColor symbolShadow;
};

const BadgeColours kBlueBadge{Palette::blueLight, Palette::blueDark, Palette::outline, QColor(0x0B, 0x2E, 0x66, 110)};
const BadgeColours kRedBadge{QColor(0xF2, 0x6D, 0x6D), QColor(0xC0, 0x26, 0x26), QColor(0x7A, 0x10, 0x10),
                             QColor(0x5C, 0x08, 0x08, 110)};

// Fills a shape in the icon's style: a top-to-bottom gradient, a soft gloss
// on the upper half and a dark rim.
void paintBadgeShape(QPainter &p, const QPainterPath &shape, double px, const BadgeColours &colours)
{
    const QRectF b = shape.boundingRect();
    QLinearGradient fill(b.topLeft(), b.bottomLeft());
    fill.setColorAt(0.0, colours.light);
    fill.setColorAt(1.0, colours.dark);
    p.fillPath(shape, fill);

    p.save();
    p.setClipPath(shape);
    QRadialGradient gloss(QPointF(b.center().x(), b.top()), b.width() * 0.7);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(b, gloss);
    p.restore();

    const double rim = std::max(px, 0.028);
    p.strokePath(shape, QPen(colours.rim, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintBlueBadgeShape(QPainter &p, const QPainterPath &shape, double px)
{
    paintBadgeShape(p, shape, px, kBlueBadge);
}

// A white symbol with a slight shadow below it (shadow only when there is
// room for it).
void paintWhiteSymbol(QPainter &p, const QPainterPath &symbol, double px,
                      const QColor &shadow = kBlueBadge.symbolShadow)
{
    if (px < 1.0 / 30)
        p.fillPath(symbol.translated(0, std::max(px, 0.02)), shadow);
    p.fillPath(symbol, Qt::white);
}

QPainterPath discPath()
{
    QPainterPath disc;
    disc.addEllipse(QPointF(0.5, 0.5), 0.46, 0.46);
    return disc;
}

} // namespace

void drawBadge(QPainter &p, double px)
{
    paintBlueBadgeShape(p, bubblePath(QRectF(0.04, 0.04, 0.92, 0.74)), px);
    paintWhiteSymbol(p, textPath(QStringLiteral("?"), QRectF(0.30, 0.11, 0.40, 0.60)), px);
}

QImage iconImage(int size)
{
    return renderUnit(size, drawBadge);
}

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
    paintBlueBadgeShape(p, discPath(), px);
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


// Warning: a gold triangle with rounded corners holding a dark "!".
void drawWarningIcon(QPainter &p, double px)
{
    QPainterPath triangle;
    triangle.moveTo(0.50, 0.10);
    triangle.lineTo(0.93, 0.86);
    triangle.lineTo(0.07, 0.86);
    triangle.closeSubpath();
    QPainterPathStroker rounder;
    rounder.setWidth(0.10);
    rounder.setJoinStyle(Qt::RoundJoin);
    const QPainterPath shape = unitePaths(triangle, rounder.createStroke(triangle));
    QLinearGradient fill(QPointF(0, 0.05), QPointF(0, 0.91));
    fill.setColorAt(0.0, Palette::goldLight);
    fill.setColorAt(1.0, Palette::gold);
    p.fillPath(shape, fill);
    p.strokePath(shape, QPen(Palette::goldDark, std::max(px, 0.03), Qt::SolidLine, Qt::RoundCap,
                             Qt::RoundJoin));

    QPainterPath mark;
    mark.addRoundedRect(QRectF(0.44, 0.32, 0.12, 0.33), 0.05, 0.05);
    mark.addEllipse(QPointF(0.50, 0.75), 0.065, 0.065);
    p.fillPath(mark, QColor(0x3B, 0x2A, 0x05));
}

// Information: the About glyph's blue disc with a white "i".
void drawInformationIcon(QPainter &p, double px)
{
    drawAboutGlyph(p, px);
}

// Question: a blue disc with a white "?".
void drawQuestionIcon(QPainter &p, double px)
{
    paintBlueBadgeShape(p, discPath(), px);
    paintWhiteSymbol(p, textPath(QStringLiteral("?"), QRectF(0.31, 0.19, 0.38, 0.62)), px);
}

// Error: a red disc with a white cross.
void drawErrorIcon(QPainter &p, double px)
{
    paintBadgeShape(p, discPath(), px, kRedBadge);
    QPainterPath bar;
    bar.addRoundedRect(QRectF(-0.27, -0.07, 0.54, 0.14), 0.06, 0.06);
    QTransform turn;
    turn.translate(0.5, 0.5);
    turn.rotate(45);
    QPainterPath cross = turn.map(bar);
    turn.rotate(90);
    cross = unitePaths(cross, turn.map(bar));
    paintWhiteSymbol(p, cross, px, kRedBadge.symbolShadow);
}
} // namespace mediagen
