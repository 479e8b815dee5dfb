// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "drawing.h"
#include "icons.h"
#include "motifs.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace mediagen {

namespace {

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

// A white canvas for a picture; at scale 2 it has twice the pixels, and the
// painter draws on it in the same logical pixels.
QImage panelCanvas(int scale)
{
    QImage image(kPanelSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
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

} // namespace

const std::vector<Category> &categories()
{
    static const std::vector<Category> all = {
        {"ArtsLiterature", "Arts & Literature", QColor(0x8E, 0x44, 0xAD), drawPaletteMotif},
        {"Entertainment", "Entertainment", QColor(0xD6, 0x33, 0x6C), drawFilmReelMotif},
        {"Geography", "Geography", QColor(0x1E, 0x88, 0xE5), drawGlobeMotif},
        {"History", "History", QColor(0xA8, 0x72, 0x38), drawColumnMotif},
        {"Music", "Music", QColor(0x00, 0x89, 0x7B), drawNoteMotif},
        {"Science", "Science", QColor(0x5A, 0x9E, 0x2F), drawFlaskMotif},
        {"Sports", "Sports", QColor(0xF5, 0x7C, 0x00), drawBallMotif},
    };
    return all;
}

QImage categoryPicture(const Category &category, int scale, const QString &label)
{
    QImage image = panelCanvas(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF motifBox(67 - 26, 4, 52, 52);
    paintPanelBackground(p, category.color, motifBox.center());
    drawWithShadow(p, [&](QPainter &q) { drawInBox(q, motifBox, category.motif); });
    paintPanelLabel(p, label.isEmpty() ? QString::fromUtf8(category.label) : label, category.color.darker(150));
    return image;
}

QImage categoryStartPicture(int scale)
{
    QImage image = panelCanvas(scale);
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

QImage leavesPicture(int scale)
{
    QImage image = panelCanvas(scale);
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

QImage successPicture(int scale, const QString &praise)
{
    QImage image = panelCanvas(scale);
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
    p.setFont(fittingFont(praise, band.width() - 10, 13));
    p.setPen(QColor(0x7A, 0x10, 0x18));
    p.drawText(band.translated(0.8, 0.3), Qt::AlignCenter, praise);
    p.setPen(Qt::white);
    p.drawText(band.translated(0, -0.5), Qt::AlignCenter, praise);
    return image;
}

const std::vector<PictureWords> &pictureWords()
{
    // The names as the game's translations give them.
    static const std::vector<PictureWords> all = {
        {"de", {"Kunst & Literatur", "Unterhaltung", "Geografie", "Geschichte", "Musik", "Wissenschaft", "Sport"},
         "Gut gemacht!"},
        {"fr", {"Arts et littérature", "Divertissement", "Géographie", "Histoire", "Musique", "Sciences", "Sport"},
         "Bravo !"},
        {"es", {"Arte y literatura", "Entretenimiento", "Geografía", "Historia", "Música", "Ciencia", "Deportes"},
         "¡Bien hecho!"},
    };
    return all;
}

} // namespace mediagen
