// SPDX-License-Identifier: GPL-3.0-or-later
//
// The background tiles of the game's windows: light paper textures with a
// faint pattern, each repeating seamlessly. `scale` 2 draws the same tile at
// twice its size (an image with device pixel ratio 2).
#pragma once

#include <QImage>

namespace mediagen {

// Splash window and About box.
QImage splashTile(int scale);
// Game type window.
QImage gameTypeTile(int scale);
// Category choice window.
QImage categoriesTile(int scale);
// Player names window.
QImage playerNameTile(int scale);
// Quiz board.
QImage boardTile(int scale);
// Statistics window.
QImage statsTile(int scale);

} // namespace mediagen
