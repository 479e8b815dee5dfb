// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "banner.h"
#include "help.h"
#include "look.h"
#include "media.h"
#include "wallpaper.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int AboutHelpContext = 14;

QString rule(int hyphens)
{
    return QString(hyphens, QLatin1Char('-'));
}

BevelPanel *makeFramePanel(QWidget *parent)
{
    auto *panel = new BevelPanel(parent);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(14, 13, 230, 158);
    panel->setBevels(Bevel::Lowered, Bevel::Raised, 1);
    SetHelpContext(panel, AboutHelpContext);
    return panel;
}
} // namespace

AboutBox::AboutBox(Media &media, QWidget *parent)
    : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint)
    , m_media(media)
{
    setObjectName(QStringLiteral("frmAboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(258, 207);
    setFont(SansFont(11));

    Wallpaper *wallpaper = AddDialogWallpaper(this, QStringLiteral("splash-tile.png"));
    SetHelpContext(wallpaper, AboutHelpContext);

    BevelPanel *panel = makeFramePanel(wallpaper);
    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGeometry(23, 8, 32, 32);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(QPixmap(ImagePath(QStringLiteral("askwright-32.png"))));
    auto *name = new QLabel(ProgramTitle(), panel);
    name->setObjectName(QStringLiteral("ProductName"));
    name->setGeometry(64, 13, 145, 25); // the whole line height of the large serif: the "g" keeps its tail
    name->setFont(SerifFont(21));
    auto *line = new QFrame(panel);
    line->setObjectName(QStringLiteral("Bevel1"));
    line->setGeometry(12, 45, 207, 6);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_banner = new Banner(panel);
    m_banner->setObjectName(QStringLiteral("Banner1"));
    // Wide enough for the longest credit line, and centred in the panel.
    m_banner->setGeometry(22, 50, 187, 101);
    m_banner->setLines(creditLines());
    // The credits' longest lines are wider than the banner in a normal sans
    // serif; the narrow cut of the same family keeps them whole.
    QFont narrow(QStringLiteral("Liberation Sans Narrow"));
    narrow.setPixelSize(11);
    m_banner->setFont(narrow);

    m_okButton = new QPushButton(tr("OK"), wallpaper);
    m_okButton->setObjectName(QStringLiteral("OKButton"));
    m_okButton->setGeometry(91, 176, 75, 25);
    m_okButton->setDefault(true);
    SetHelpContext(m_okButton, AboutHelpContext);
    connect(m_okButton, &QPushButton::clicked, this, &AboutBox::OKButtonClick);
}

QStringList AboutBox::creditLines()
{
    return {
        tr("A single or multi-player game for up to "),
        tr("four players. Easy and simple to use "),
        tr("interface with online-help and hints."),
        QString(), QString(), QString(),
        rule(16), tr("CREDITS"), rule(16),
        QString(),
        tr("Lead Programmers"), rule(35), QStringLiteral("Ada Whitcombe"), QStringLiteral("Tomasz Rell"), QString(),
        tr("Database Programmers"), rule(37), QStringLiteral("Priya Anand"), QStringLiteral("Jonas Ekberg"),
        QStringLiteral("Marisol Duarte"), QString(),
        tr("Testers"), rule(12), QStringLiteral("The Hollis family"), QStringLiteral("Class 5B"),
        QStringLiteral("Grandpa Ned"), QStringLiteral("Ms. Okafor"), QString(),
        tr("Documentation"), rule(24), QStringLiteral("Lena Varga"), QStringLiteral("Sam Whitcombe"),
        QString(), QString(), QString(),
        RightsNotice() + QLatin1Char('.'),
        tr("Free software under the GNU GPL v3 or later."),
    };
}

void AboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_okButton->setFocus();
    FormShow();
}

void AboutBox::FormShow()
{
    m_media.PlayCue(Cue::About);
    m_banner->setEnabled(true);
}

void AboutBox::OKButtonClick()
{
    accept();
}

void AboutBox::done(int result)
{
    // However the box closes, the credits stop where they are.
    m_banner->setEnabled(false);
    QDialog::done(result);
}
