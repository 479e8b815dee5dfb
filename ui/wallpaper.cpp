// SPDX-License-Identifier: GPL-3.0-or-later
#include "wallpaper.h"

#include "look.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace {

// Whether the file holds all the pixel rows its bitmap header announces.
// Qt's reader accepts a bitmap that ends early and leaves the missing rows
// undefined, so a truncated file must be caught here. Run-length encoded
// bitmaps do not tell their data size in advance and are left to the reader.
bool HoldsAllPixelRows(QFile &file)
{
    const QByteArray header = file.peek(34);
    if (header.size() < 26)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    const qint64 dataOffset = qFromLittleEndian<quint32>(bytes + 10);
    const bool coreHeader = qFromLittleEndian<quint32>(bytes + 14) == 12;
    if (!coreHeader && header.size() < 34)
        return false;
    const qint64 width = coreHeader ? qFromLittleEndian<qint16>(bytes + 18) : qFromLittleEndian<qint32>(bytes + 18);
    const qint64 height = coreHeader ? qFromLittleEndian<qint16>(bytes + 20) : qFromLittleEndian<qint32>(bytes + 22);
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(bytes + (coreHeader ? 24 : 28));
    const quint32 compression = coreHeader ? 0 : qFromLittleEndian<quint32>(bytes + 30);
    constexpr quint32 Rle8 = 1, Rle4 = 2;
    if (compression == Rle8 || compression == Rle4)
        return true;
    const qint64 rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
    const qint64 available = file.size() - dataOffset;
    // Divided rather than multiplied: a forged header must not overflow.
    return rowBytes > 0 && available >= 0 && available / rowBytes >= std::abs(height);
}

// Whether every pixel of a picture with a colour table names one of its
// colours. Qt's reader keeps the indexes of a bitmap as they are, and Qt
// reads past the table when it draws a pixel that names a colour beyond it.
bool NamesOnlyItsColours(const QImage &image)
{
    if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono
        && image.format() != QImage::Format_MonoLSB)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelIndex(x, y) >= image.colorCount())
                return false;
        }
    }
    return true;
}

} // namespace

// A wallpaper is a panel that may hold the keyboard focus for its window
// (the statistics take it so F1 works); a screen reader announces it as a
// pane under its accessible name rather than as a nameless client area.
QAccessibleInterface *WallpaperAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("Wallpaper") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

Wallpaper::Wallpaper(QWidget *parent)
    : BevelPanel(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(WallpaperAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

QImage Wallpaper::wallpaper() const
{
    readPendingFile();
    return m_picture;
}

void Wallpaper::setWallpaper(const QImage &image)
{
    m_pendingFile.clear();
    m_picture = image;
    update();
}

void Wallpaper::setWallpaperFile(const QString &path)
{
    m_pendingFile = path;
    m_picture = QImage();
    update();
}

void Wallpaper::readPendingFile() const
{
    if (m_pendingFile.isEmpty())
        return;
    m_picture = QImage(m_pendingFile);
    m_pendingFile.clear();
}

void Wallpaper::showEvent(QShowEvent *event)
{
    // Before the window is on the screen, so it comes with its picture.
    readPendingFile();
    BevelPanel::showEvent(event);
}

bool Wallpaper::loadBitmapFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.peek(2) != "BM" || !HoldsAllPixelRows(file))
        return false;
    // The reader refuses images beyond Qt's allocation limit, so a header
    // that claims a gigantic picture fails here instead of exhausting memory.
    QImageReader reader(&file, "bmp");
    QImage image;
    if (!reader.read(&image) || image.isNull() || !NamesOnlyItsColours(image))
        return false;
    setWallpaper(image);
    return true;
}

void Wallpaper::paintEvent(QPaintEvent *)
{
    readPendingFile();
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
    // In logical pixels: a picture drawn at twice its size (device pixel
    // ratio 2) covers as much of the panel as its normal one.
    const QSize tile = m_picture.deviceIndependentSize().toSize().expandedTo(QSize(1, 1));
    const int lastColumn = (width() - 2 * inset) / tile.width();
    const int lastRow = (height() - 2 * inset) / tile.height();
    for (int column = 0; column <= lastColumn; ++column) {
        for (int row = 0; row <= lastRow; ++row)
            painter.drawImage(inner.left() + column * tile.width(), inner.top() + row * tile.height(), m_picture);
    }
    painter.restore();
}

Wallpaper *AddDialogWallpaper(QWidget *dialog, const QString &tile)
{
    auto *wallpaper = new Wallpaper(dialog);
    wallpaper->setObjectName(QStringLiteral("Wallpaper1"));
    wallpaper->setGeometry(dialog->rect());
    wallpaper->setBevels(Bevel::None, Bevel::None);
    wallpaper->setWallpaperFile(ImagePath(tile));
    return wallpaper;
}
