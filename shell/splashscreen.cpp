// SPDX-License-Identifier: GPL-3.0-or-later
#include "splashscreen.h"

#include "look.h"
#include "ui_splashscreen.h"

#include <QApplication>
#include <QScreen>

// Not a window that stays on top: a window manager keeps such a window above
// every other of the game, and the start-up warnings shown while it is up
// opened under it, half covered.
SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::SplashScreen>())
{
    m_ui->setupUi(this);
    KeepUnnamed({m_ui->framePanel, m_ui->iconLabel, m_ui->titleLabel, m_ui->line, m_ui->rightsLabel,
                 m_ui->waitLabel});
    // The window has no caption to find it by; its role (WM_WINDOW_ROLE on
    // X11), which no one sees, lets the start-up benchmark tell when it is
    // on the display.
    setWindowRole(QStringLiteral("splash"));
    setUpFrame();
    setUpTexts();
}

SplashScreen::~SplashScreen() = default;

// The splash is painted before any event loop runs, so its tile is read at
// once rather than when first shown.
void SplashScreen::setUpFrame()
{
    m_ui->framePanel->setColor(QColor(128, 128, 255));
    m_ui->framePanel->setBorderWidth(4);
    m_ui->Wallpaper1->setWallpaper(QImage(ImagePath(QStringLiteral("splash-tile.png"))));
    m_ui->iconLabel->setPixmap(QPixmap(ImagePath(QStringLiteral("askwright-32.png"))));
}

// The game's fonts are mapped at run time, and the title and rights notice
// are the game's own everywhere they show, so these come from code.
void SplashScreen::setUpTexts()
{
    m_ui->titleLabel->setText(ProgramTitle());
    m_ui->titleLabel->setFont(SerifFont(21, true));
    m_ui->rightsLabel->setText(RightsNotice());
    m_ui->rightsLabel->setFont(SansFont(11, true));
    m_ui->waitLabel->setFont(SansFont(11, true));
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
