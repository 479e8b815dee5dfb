// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

enum class Bevel { None, Raised, Lowered };

// A panel with an outer bevel, a border of the panel colour, an inner bevel
// and a centred caption: the framed boxes that sit behind the game's groups
// and buttons. Other controls can be placed on it. The windows' forms set
// the properties one by one.
class BevelPanel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Bevel bevelOuter READ bevelOuter WRITE setBevelOuter)
    Q_PROPERTY(Bevel bevelInner READ bevelInner WRITE setBevelInner)
    Q_PROPERTY(int bevelWidth READ bevelWidth WRITE setBevelWidth)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(Qt::Alignment captionAlignment READ captionAlignment WRITE setCaptionAlignment)

public:
    explicit BevelPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner, int bevelWidth = 1);
    // One at a time, as the windows' forms set them.
    void setBevelOuter(Bevel outer);
    void setBevelInner(Bevel inner);
    void setBevelWidth(int width);
    void setBorderWidth(int width);
    void setColor(const QColor &color);
    void setCaption(const QString &caption);
    void setCaptionAlignment(Qt::Alignment alignment);

    Bevel bevelOuter() const { return m_outer; }
    Bevel bevelInner() const { return m_inner; }
    int bevelWidth() const { return m_bevelWidth; }
    int borderWidth() const { return m_borderWidth; }
    QString caption() const { return m_caption; }
    Qt::Alignment captionAlignment() const { return m_captionAlignment; }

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
