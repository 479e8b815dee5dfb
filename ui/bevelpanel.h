// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

enum class Bevel { None, Raised, Lowered };

// A panel with an outer bevel, a border of the panel colour, an inner bevel
// and a centred caption: the framed boxes that sit behind the game's groups
// and buttons. Other controls can be placed on it.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BevelPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1);
    // One at a time, as the windows' forms set them.
    void setBevelOuter(Bevel outer);
    void setBevelInner(Bevel inner);
    void setBevelWidth(int width);
    void setBorderWidth(int width);
    void setColor(const QColor &color);
    void setCaption(const QString &caption, Qt::Alignment alignment = Qt::AlignCenter);

    Bevel bevelOuter() const { return m_outer; }
    Bevel bevelInner() const { return m_inner; }
    int bevelWidth() const { return m_bevelWidth; }
    int borderWidth() const { return m_borderWidth; }
    QString caption() const { return m_caption; }

    // Border plus one bevel width for each bevel that is drawn: where the
    // panel's inside begins.
    int frameInset() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Paints the plain panel: bevels, border, inside colour and caption.
    void paintPanel(QPainter &painter);

private:
    void drawBevel(QPainter &painter, QRect rect, Bevel bevel);

    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QColor m_color;
    QString m_caption;
    Qt::Alignment m_captionAlignment = Qt::AlignCenter;
};

// Adds a bevelled panel at `geometry` on `parent`: the framed boxes behind
// the groups and buttons of the game's dialogs.
BevelPanel *AddBevelPanel(QWidget *parent, const QRect &geometry, Bevel outer = Bevel::Raised,
                           Bevel inner = Bevel::Lowered, int bevelWidth = 2);
