// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program icon, the speed-button and button glyphs and the message-box
// icons: unit-square drawings (see UnitDrawing), rendered at any size with
// renderUnit, so twice the size is simply twice the pixels.
#pragma once

#include <QImage>
#include <QPainter>

namespace mediagen {

// The program icon: a blue speech-bubble badge holding a bold white question
// mark. The same drawing serves every size, the help glyph and the board's
// start picture.
void drawBadge(QPainter &p, double px);
QImage iconImage(int size);

void drawNewGameGlyph(QPainter &p, double px);
void drawHelpGlyph(QPainter &p, double px);
void drawAboutGlyph(QPainter &p, double px);
void drawExitGlyph(QPainter &p, double px);
void drawPlayGlyph(QPainter &p, double px);
void drawOkGlyph(QPainter &p, double px);

// The message boxes' icons, one per kind of box.
void drawWarningIcon(QPainter &p, double px);
void drawInformationIcon(QPainter &p, double px);
void drawQuestionIcon(QPainter &p, double px);
void drawErrorIcon(QPainter &p, double px);

} // namespace mediagen
