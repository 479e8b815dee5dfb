// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bevelpanel.h"

#include <QImage>

// A bevelled panel whose inside is covered with a picture in tiles, anchored
// at the inner top-left corner and cut at the inner edges. Without a picture
// it is a plain panel, caption included. The background of the game's
// windows and the quiz board's category picture.
class Wallpaper : public BevelPanel
{
    Q_OBJECT

public:
    explicit Wallpaper(QWidget *parent = nullptr);

    QImage wallpaper() const;
    // Copies the image into the panel and repaints it; a null image empties
    // the picture.
    void setWallpaper(const QImage &image);
    // One of the game's built-in pictures (a path from ImagePath()), read
    // when the panel is first shown or its picture asked for. The game
    // builds all its dialogs before the first; decoding the pictures of
    // those not on the screen yet would only hold that one up.
    void setWallpaperFile(const QString &path);

    // Loads a Windows bitmap file (content starting with "BM", whatever the
    // name) into the picture. Anything else, a broken file included (cut
    // short, or with pixels naming colours it has not), leaves the picture
    // as it was and returns false.
    bool loadBitmapFile(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void readPendingFile() const;

    mutable QImage m_picture;
    mutable QString m_pendingFile; // set, and not yet read
};

// Covers a whole dialog with a wallpaper panel named "Wallpaper1" that tiles
// one of the game's built-in pictures: the background of the game's dialogs.
Wallpaper *AddDialogWallpaper(QWidget *dialog, const QString &tile);
