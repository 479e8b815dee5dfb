// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include <initializer_list>

class QAction;
class QWidget;

// The game's title: the main window's caption and the caption of the error
// report. (Not Qt's application display name, which X11 window titles would
// append to every dialog's caption.)
QString ProgramTitle();
// The one-line notice of the makers' rights, on the splash screen, the
// status line and in the credits.
QString RightsNotice();

// The game's two type faces by the names its windows were drawn with; the
// start-up maps them onto installed, metric-compatible families.
void InstallFontSubstitutes();
QFont SansFont(int pixelSize, bool bold = false);
QFont SerifFont(int pixelSize, bool bold = false, bool italic = false);

// A hint "short | long": the short part is the pop-up tip, the long part
// (spaces kept) goes to the main window's status line. A hint without a bar
// serves as both.
struct HintParts
{
    QString tip;
    QString status;
};
HintParts SplitHint(const QString &hint);
void SetHint(QWidget *widget, const QString &hint);
void SetHint(QAction *action, const QString &hint);

// Designer names every widget of a form, while the plain panels and texts
// behind the game's controls never had an object name: this takes the
// form's name off them again, so outside tools see the windows as before.
void KeepUnnamed(std::initializer_list<QWidget *> widgets);

// A dialog frame with a title bar but no system menu and no caption
// buttons: the game's set-up dialogs can only be left through their buttons.
Qt::WindowFlags FixedDialogFlags();

// A picture compiled into the game, e.g. ImagePath("board-tile.png"). On a
// screen (or zoom) of twice the pixel density or more, its twice-as-large
// drawing "board-tile@2x.png" when there is one: QImage, QPixmap and QIcon
// read the device pixel ratio 2 from that name, so it shows at the same
// size, only sharper.
QString ImagePath(const QString &name);

// Whether pictures drawn at twice their size serve this device pixel ratio.
bool WantsDoubleSizePictures(qreal devicePixelRatio);
// The name of a picture's twice-as-large drawing: "History.bmp" gives
// "History@2x.bmp", the name Qt looks for beside a picture.
QString DoubleSizeName(const QString &fileName);

// Text from players or tables shown on a button, whose "&" would otherwise
// mark an accelerator letter.
QString EscapeMnemonics(QString text);
