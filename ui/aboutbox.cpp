// SPDX-License-Identifier: GPL-3.0-or-later
#include "aboutbox.h"

#include "banner.h"
#include "look.h"
#include "media.h"
#include "ui_aboutbox.h"

#include <QPushButton>

namespace {
QString rule(int hyphens)
{
    return QString(hyphens, QLatin1Char('-'));
}
} // namespace

AboutBox::AboutBox(Media &media, QWidget *parent)
    : QDialog(parent, FixedDialogFlags() | Qt::WindowStaysOnTopHint)
    , m_media(media)
    , m_ui(std::make_unique<Ui::AboutBox>())
{
    // The game's sans serif is mapped at run time, so it comes from code;
    // set first, the controls take it as they are made.
    setFont(SansFont(11));
    m_ui->setupUi(this);
    m_credits = m_ui->Banner1;
    m_okButton = m_ui->OKButton;
    setUpLooks();
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutBox::~AboutBox() = default;

// What the form cannot hold: pictures chosen for the screen's pixel
// density, the serif the game maps at run time, the credits.
void AboutBox::setUpLooks()
{
    m_ui->Wallpaper1->setWallpaperFile(ImagePath(QStringLiteral("splash-tile.png")));
    m_ui->ProgramIcon->setPixmap(QPixmap(ImagePath(QStringLiteral("askwright-32.png"))));
    m_ui->ProductName->setText(ProgramTitle());
    m_ui->ProductName->setFont(SerifFont(21));
    m_credits->setLines(creditLines());
    // The credits' longest lines are wider than the banner in a normal sans
    // serif; the narrow cut of the same family keeps them whole.
    QFont narrow(QStringLiteral("Liberation Sans Narrow"));
    narrow.setPixelSize(11);
    m_credits->setFont(narrow);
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
    m_media.PlayCue(Cue::About);
    m_credits->setEnabled(true);
}

void AboutBox::done(int result)
{
    // However the box closes, the credits stop where they are.
    m_credits->setEnabled(false);
    QDialog::done(result);
}
