// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

TWallpaper::TWallpaper(QWidget *parent)
    : TBevelPanel(parent)
{
}

void TWallpaper::setWallpaper(const QImage &image)
{
    m_picture = image;
    update();
}

bool TWallpaper::loadBitmapFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != "BM")
        return false;
    // The reader refuses images beyond Qt's allocation limit, so a header
    // that claims a gigantic picture fails here instead of exhausting memory.
    QImageReader reader(&file, "bmp");
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    setWallpaper(image);
    return true;
}

void TWallpaper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPanel(painter);
    if (m_picture.isNull() || m_picture.width() <= 0 || m_picture.height() <= 0)
        return;
    const int inset = frameInset();
    const QRect inner = rect().adjusted(inset, inset, -inset, -inset);
    if (inner.isEmpty())
        return;
    painter.save();
    painter.setClipRect(inner, Qt::IntersectClip);
    const int lastColumn = (width() - 2 * inset) / m_picture.width();
    const int lastRow = (height() - 2 * inset) / m_picture.height();
    for (int column = 0; column <= lastColumn; ++column) {
        for (int row = 0; row <= lastRow; ++row)
            painter.drawImage(inner.left() + column * m_picture.width(), inner.top() + row * m_picture.height(),
                              m_picture);
    }
    painter.restore();
}
