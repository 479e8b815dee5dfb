// SPDX-License-Identifier: GPL-3.0-or-later
#include "bevelpanel.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget *parent)
    : QWidget(parent)
    , m_color(palette().color(QPalette::Button))
{
}

void BevelPanel::setBevels(Bevel outer, Bevel inner, int bevelWidth)
{
    m_outer = outer;
    m_inner = inner;
    m_bevelWidth = bevelWidth;
    update();
}

void BevelPanel::setBevelOuter(Bevel outer)
{
    setBevels(outer, m_inner, m_bevelWidth);
}

void BevelPanel::setBevelInner(Bevel inner)
{
    setBevels(m_outer, inner, m_bevelWidth);
}

void BevelPanel::setBevelWidth(int width)
{
    setBevels(m_outer, m_inner, width);
}

void BevelPanel::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

void BevelPanel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void BevelPanel::setCaption(const QString &caption, Qt::Alignment alignment)
{
    m_caption = caption;
    m_captionAlignment = alignment;
    update();
}

int BevelPanel::frameInset() const
{
    return m_borderWidth + (m_outer != Bevel::None ? m_bevelWidth : 0)
           + (m_inner != Bevel::None ? m_bevelWidth : 0);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter);
}

void BevelPanel::paintPanel(QPainter &painter)
{
    QRect rect = this->rect();
    painter.fillRect(rect, m_color);
    if (m_outer != Bevel::None) {
        drawBevel(painter, rect, m_outer);
        rect.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    rect.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    if (m_inner != Bevel::None) {
        drawBevel(painter, rect, m_inner);
        rect.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
    if (!m_caption.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect, int(m_captionAlignment | Qt::AlignVCenter) | Qt::TextShowMnemonic, m_caption);
    }
}

// Light on the top and left edges and shadow on the bottom and right for a
// raised bevel, the other way round for a lowered one.
void BevelPanel::drawBevel(QPainter &painter, QRect rect, Bevel bevel)
{
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor topLeft = bevel == Bevel::Raised ? light : shadow;
    const QColor bottomRight = bevel == Bevel::Raised ? shadow : light;
    for (int line = 0; line < m_bevelWidth && rect.width() > 0 && rect.height() > 0; ++line) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        painter.fillRect(QRect(rect.right(), rect.top() + 1, 1, rect.height() - 1), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

BevelPanel *AddBevelPanel(QWidget *parent, const QRect &geometry, Bevel outer, Bevel inner, int bevelWidth)
{
    auto *panel = new BevelPanel(parent);
    panel->setGeometry(geometry);
    panel->setBevels(outer, inner, bevelWidth);
    return panel;
}
