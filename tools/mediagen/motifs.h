// SPDX-License-Identifier: GPL-3.0-or-later
//
// The category motifs: one unit-square drawing (see UnitDrawing) per
// category, placed on the category pictures.
#pragma once

#include <QPainter>

namespace mediagen {

// A painter's palette with paint and a brush (Arts & Literature).
void drawPaletteMotif(QPainter &p, double px);
// A film reel (Entertainment).
void drawFilmReelMotif(QPainter &p, double px);
// A globe on its stand (Geography).
void drawGlobeMotif(QPainter &p, double px);
// A classical column (History).
void drawColumnMotif(QPainter &p, double px);
// Two beamed eighth notes (Music).
void drawNoteMotif(QPainter &p, double px);
// An Erlenmeyer flask (Science).
void drawFlaskMotif(QPainter &p, double px);
// A football (Sports).
void drawBallMotif(QPainter &p, double px);

} // namespace mediagen
