// SPDX-License-Identifier: GPL-3.0-or-later
//
// The pictures of the quiz board's picture panel (134 x 80): one per
// category, the start picture, the leaves between questions and the picture
// at the end of a game. `scale` 2 draws a picture at twice its size (an
// image with device pixel ratio 2).
#pragma once

#include "drawing.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace mediagen {

struct Category
{
    const char *stem;    // its picture is data/<stem>.bmp
    const char *label;   // name shown on the picture
    QColor color;        // the category's colour
    UnitDrawing motif;
};

// The seven categories, in the game's order.
const std::vector<Category> &categories();

// A category picture: the category's colour, its motif above and its name in
// a white label below, in English unless `label` is given.
QImage categoryPicture(const Category &category, int scale, const QString &label = QString());
// The quiz board's picture before a category is chosen: the Askwright badge
// on a pale sky with soft rays, and the game's name below it.
QImage categoryStartPicture(int scale);
// The neutral picture between questions: a twig with soft green and golden
// leaves on a pale sage background.
QImage leavesPicture(int scale);
// The cheerful end-of-game picture: a gold trophy in a burst of sunshine,
// stars and confetti, with `praise` ("Well done!") on a red ribbon.
QImage successPicture(int scale, const QString &praise = QStringLiteral("Well done!"));

// The words on the pictures in a language other than English.
struct PictureWords
{
    const char *language; // its pictures are data/<language>/<stem>.bmp
    std::vector<const char *> labels; // the categories' names, in their order
    const char *praise; // the end-of-game picture's
};
const std::vector<PictureWords> &pictureWords();

} // namespace mediagen
