// SPDX-License-Identifier: GPL-3.0-or-later
#include "splashscreen.h"

#include "bevelpanel.h"
#include "look.h"
#include "wallpaper.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace {
QLabel *addLabel(QWidget *parent, const QString &text, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: black"));
    return label;
}
} // namespace

// Not a window that stays on top: a window manager keeps such a window above
// every other of the game, and the start-up warnings shown while it is up
// opened under it, half covered.
SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplashScreen"));
    // The window has no caption to find it by; its role (WM_WINDOW_ROLE on
    // X11), which no one sees, lets the start-up benchmark tell when it is
    // on the display.
    setWindowRole(QStringLiteral("splash"));
    setFixedSize(250, 156);

    auto *frame = new BevelPanel(this);
    frame->setGeometry(rect());
    frame->setColor(QColor(128, 128, 255));
    frame->setBevels(Bevel::Raised, Bevel::Lowered, 2);
    frame->setBorderWidth(4);

    auto *wallpaper = new Wallpaper(frame);
    wallpaper->setObjectName(QStringLiteral("Wallpaper1"));
    const int inset = frame->frameInset();
    wallpaper->setGeometry(frame->rect().adjusted(inset, inset, -inset, -inset));
    wallpaper->setBevels(Bevel::Lowered, Bevel::Lowered, 1);
    wallpaper->setWallpaper(QImage(ImagePath(QStringLiteral("splash-tile.png"))));

    auto *icon = new QLabel(wallpaper);
    icon->setGeometry(14, 17, 32, 32);
    icon->setPixmap(QPixmap(ImagePath(QStringLiteral("askwright-32.png"))));
    addLabel(wallpaper, ProgramTitle(), {69, 21, 160, 26}, SerifFont(21, true));
    auto *line = new QFrame(wallpaper);
    line->setGeometry(12, 57, 211, 2);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    addLabel(wallpaper, RightsNotice(), {5, 68, 224, 16}, SansFont(11, true));
    QLabel *wait = addLabel(wallpaper, tr("Please wait while databases are loaded and program is initialized"),
                            {21, 102, 187, 30}, SansFont(11, true));
    wait->setAlignment(Qt::AlignCenter);
    wait->setWordWrap(true);
}

void SplashScreen::showNow()
{
    if (const QScreen *screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
